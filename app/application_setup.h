// The application-wide settings of the desktop program, made once in main() before any window.
#pragma once

namespace nwb::app {

// Names the application (no display name: the window system would append it to every caption,
// and the main window's caption is the product name with its version exactly), sets the program
// icon, and keeps the program running while the main window hides in the tray. Needs a
// QApplication.
void setUpApplication();

}  // namespace nwb::app
