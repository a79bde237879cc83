// The months of a lunar year and the way back from a lunar date to its Gregorian day, for picking
// a day by its lunar date.
// Pure functions over the calendar's compiled-in tables: any thread may call them.
#pragma once

#include <optional>
#include <vector>

#include "birthchart/chinese_calendar.h"

namespace nwb {

struct LunarMonthSpan {
    int month = 0;  // 1..12; a leap month carries the number of the month it follows
    bool leap = false;
    CivilDate firstDay;  // the Gregorian date of its 初一
    int days = 0;        // 29 or 30
};

// Lunar years whose every month lies in the calendar's range.
inline constexpr int kFirstLunarYear = 1901;
inline constexpr int kLastLunarYear = 2047;

// The months of a lunar year in order (twelve, or thirteen with a leap month); empty outside
// kFirstLunarYear..kLastLunarYear.
std::vector<LunarMonthSpan> lunarMonthsOfYear(int lunarYear);

// The Gregorian date of a lunar date; nullopt when that year has no such month or the month no
// such day.
std::optional<CivilDate> gregorianDateOfLunar(const LunarDate& lunar);

}  // namespace nwb
