// Wiring of the poetry page (诗词模式) into the main window.
#pragma once

#include "app/app_context.h"
#include "app/main_window.h"
#include "app/poem_library_entry.h"
#include "remote/ui/remote_session.h"

namespace nwb::app {

// Puts the poetry browser on the poetry page (GUI thread). Its dynasty, poet, title and poem reads
// are select requests to the data service of `remote` when a host is configured (the progress
// window stands in for the main window while they wait), otherwise reads of the in-memory poem
// library `poems`. The search box reads `poems` directly. The page's name list
// (超级列表框诗词模式) is served by the list menu 右键菜单. Without a host and without a readable
// library the page says that the library cannot be opened instead.
void attachPoetryPage(AppContext& context, MainWindow& window, remote_ui::RemoteSession& remote,
                      const SharedPoemLibrary& poems);

}  // namespace nwb::app
