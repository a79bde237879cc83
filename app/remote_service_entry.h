// The remote data service in the desktop program: connected at start-up (a configured host that
// does not answer is told), its update check after the window shows and from the tray's
// "软件更新".
#pragma once

#include <memory>

#include "app/app_context.h"
#include "remote/http_client.h"
#include "remote/ui/remote_session.h"

namespace nwb::app {

class MainWindow;

// Gives the service its key and connects it when deployment.ini names a host; without a host
// selects are answered from the built-in poem library and nothing is shown. A host that does not
// answer gets "网络连接失败，请检查网络是否链接"; a malformed key is told as such.
std::unique_ptr<remote_ui::RemoteSession> connectRemoteService(AppContext& context,
                                                               const remote::HttpTimeouts& timeouts);

// Runs the update check once the window shows (when the service is connected) and connects the
// tray menu's "软件更新" to it.
void attachUpdateCheck(AppContext& context, MainWindow& window, remote_ui::RemoteSession& session);

}  // namespace nwb::app
