// The tool's four world clocks: fixed hour offsets from the computer's clock, no daylight saving.
// Pure functions: any thread may call them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb {

struct WorldClock {
    std::string_view caption;  // 中国北京标准时间:
    int offsetHours;           // added to the computer's clock
};

inline constexpr std::array<WorldClock, 4> kWorldClocks = {{{"中国北京标准时间:", 0},
                                                            {"英国伦敦标准时间:", -8},
                                                            {"西雅图标准时间:", -16},
                                                            {"美国纽约标准时间:", -13}}};

// `moment` moved by whole seconds across day, month and year ends.
CivilDateTime addSeconds(const CivilDateTime& moment, long long seconds);

// Whole seconds from `from` to `to` (negative when `to` is earlier).
long long secondsBetween(const CivilDateTime& from, const CivilDateTime& to);

// The clock's text: the Chinese date-time text of now + offset, a space, the weekday name.
std::string worldClockText(const CivilDateTime& now, int offsetHours);

}  // namespace nwb
