// Application-wide settings.
#include "app/application_setup.h"

#include <QApplication>

#include "app/glyph_picture.h"

namespace nwb::app {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("naming-workbench"));
    QApplication::setWindowIcon(programIcon());
    // The window may be hidden in the tray while small windows close; only 退出 ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace nwb::app
