// Text at the edge between the GBK core and Qt's widgets (shared with the windows of the core
// folders).
#pragma once

#include "knowledge/ui/qt_text.h"
