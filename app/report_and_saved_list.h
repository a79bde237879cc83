// Wiring of the score report window and the saved-names page into the main window.
#pragma once

#include "app/app_context.h"
#include "app/main_window.h"

namespace nwb::app {

// Opens the score report of `context.reportSubject`, charting the birth moment the profile panel
// shows now; as a modal dialog or as an ordinary window. The main window hides while it is open.
// Like the report always has, it makes the surname stored in setsoft.ini the current surname.
void openScoreReport(AppContext& context, MainWindow& window, bool modal);

// Puts the saved-names list on page 4 and connects it: the toolbar button and the page change
// reload it from the database, and its 查看评分 and double click open the report.
void attachSavedListPage(AppContext& context, MainWindow& window);

}  // namespace nwb::app
