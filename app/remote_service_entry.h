// The remote data service in the desktop program: connected once the window shows (a configured
// host that does not answer is told), its update check then and from the tray's "软件更新".
#pragma once

#include <memory>

#include "app/app_context.h"
#include "remote/http_client.h"
#include "remote/ui/remote_session.h"

namespace nwb::app {

class MainWindow;

// The session of deployment.ini's service, prepared but not yet connected: with a host, selects go
// to it; without one the service is not used and nothing is shown. A malformed key is told as
// such at once. GUI thread.
std::unique_ptr<remote_ui::RemoteSession> prepareRemoteService(AppContext& context,
                                                               const remote::HttpTimeouts& timeouts);

// Connects the tray menu's "软件更新" to the update check, and once the window shows connects the
// service in the background (the window stays usable meanwhile): a host that does not answer gets
// "网络连接失败，请检查网络是否链接", a connected one the start-up update check.
void attachUpdateCheck(AppContext& context, MainWindow& window, remote_ui::RemoteSession& session);

}  // namespace nwb::app
