// Readable GoogleTest output for the calendar's value types.
#pragma once

#include <ostream>

#include "birthchart/birth_moment.h"
#include "birthchart/chinese_calendar.h"
#include "birthchart/date_time_text.h"

namespace nwb {

inline void PrintTo(const CivilDateTime& t, std::ostream* out) { *out << formatDateTime(t); }
inline void PrintTo(const CivilDate& d, std::ostream* out) { *out << formatDate(d); }
inline void PrintTo(const LunarDate& d, std::ostream* out) {
    *out << "lunar " << d.year << "-" << d.month << "-" << d.day << (d.leap ? " leap" : "");
}
inline void PrintTo(const BirthMoment& b, std::ostream* out) {
    *out << formatDateTime(b.time) << " " << birthKindName(b.kind);
}
inline void PrintTo(const FourPillars& p, std::ostream* out) {
    *out << p.year << " " << p.month << " " << p.day << " " << p.hour;
}

}  // namespace nwb
