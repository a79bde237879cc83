// Wiring of the poetry page (诗词模式) into the main window.
#pragma once

#include "app/app_context.h"
#include "app/main_window.h"

namespace nwb::app {

// Opens the built-in poem library and puts the poetry browser on the poetry page, with an empty
// name list (超级列表框诗词模式) that the list menu 右键菜单 serves. When the library cannot be
// opened the page says so instead.
void attachPoetryPage(AppContext& context, MainWindow& window);

}  // namespace nwb::app
