// The product's one name, used wherever the program names itself.
#pragma once

#include <QString>

namespace nwb::app {

inline QString productName() { return QStringLiteral("星禾起名软件"); }

// The main window's caption: the name and the version.
inline QString mainWindowCaption() { return productName() + QStringLiteral(" 2013.1"); }

}  // namespace nwb::app
