// Wiring of the score report window and the saved-names page into the main window.
#pragma once

#include "app/app_context.h"
#include "app/main_window.h"

namespace nwb::app {

// Opens the score report of `subject` (a full name followed by its score tag), charting the
// birth moment the profile panel shows now; as a modal dialog or as an ordinary window. The main
// window hides while it is open. Opening the report makes the surname stored in setsoft.ini the
// current surname, so a pending surname edit is stored first. `extraLines` are added at the
// report's end.
void openScoreReport(AppContext& context, MainWindow& window, const std::string& subject, bool modal,
                     const std::vector<std::string>& extraLines = {});

// Saves a name in mz unless it is there already, and says which on the status bar; a failed
// write is told in a message box.
void saveNameAndTell(AppContext& context, MainWindow& window, const std::string& name);

// Puts the saved-names list on the saved-names page and connects it: the toolbar button and the page change
// reload it from the database, and its 查看评分 and double click open the report. A name deleted
// there leaves the naming page's keep box too.
void attachSavedListPage(AppContext& context, MainWindow& window);

}  // namespace nwb::app
