// How the calendar tool's pages speak to the user: a message box in the program, a recorder in
// tests. Called on the window thread only.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include <functional>

namespace nwb::calendar_tool_ui {

// Shows a message box (or, in tests, records it): parent, icon, title, text.
using TellUser = std::function<void(QWidget*, QMessageBox::Icon, const QString&, const QString&)>;

}  // namespace nwb::calendar_tool_ui
