// The application-wide settings of the desktop program, made once in main() before any window.
#pragma once

namespace nwb::app {

// Names the application (no display name: the window system would append it to every caption,
// and the main window's caption is the product name with its version exactly), sets the program
// icon, and keeps the program running while the main window hides in the tray. Needs a
// QApplication.
void setUpApplication();

// The font of every window: it holds every character of the character table and every pinyin
// letter with its tone mark (ǎ ǐ ǔ ǚ), which fonts with fewer letters leave blank. Installed by
// the setup scripts (Debian's fonts-noto-cjk).
inline constexpr const char* kProgramFontFamily = "Noto Sans CJK SC";

// Makes kProgramFontFamily the application's font, keeping the system's size, when it is
// installed; otherwise the system's font stays. Needs a QApplication.
void useProgramFont();

// Qt's own texts (dialog buttons, the file dialog, the context menus of text boxes) in Chinese:
// Debian's translations of Qt when they are installed, plus the few texts those leave in English
// (the file dialog's "Folder"), and Chinese as the default locale so dates and file kinds read in
// Chinese too. Call once, after the QApplication exists; the translators live as long as it.
void installChineseQtTexts();

}  // namespace nwb::app
