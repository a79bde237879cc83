// Text at the edge between the core (UTF-8 std::string) and Qt's widgets (QString).
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace nwb {

inline QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string fromQString(const QString& text) { return text.toStdString(); }

}  // namespace nwb
