// Text at the edge between the GBK core and Qt's widgets.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "knowledge/gbk_text.h"

namespace nwb {

inline QString fromGbk(std::string_view gbk) { return QString::fromStdString(gbkToUtf8(gbk)); }

// Characters GBK cannot hold become "?".
inline std::string toGbk(const QString& text) { return utf8ToGbkLossy(text.toStdString()); }

}  // namespace nwb
