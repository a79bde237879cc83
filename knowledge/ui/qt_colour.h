// The core's colours (knowledge/colour.h) as Qt colours.
#pragma once

#include <QColor>

#include "knowledge/colour.h"

namespace nwb {

inline QColor toQColor(Colour colour) { return QColor(colour.red(), colour.green(), colour.blue()); }

}  // namespace nwb
