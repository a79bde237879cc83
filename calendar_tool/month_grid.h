// A Gregorian month with the lunar day, the solar term and the festivals of each day.
// The festivals come from data/calendar_tool/festivals.tsv, read once on first use; any thread
// may call monthGrid.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "birthchart/chinese_calendar.h"

namespace nwb {

struct MonthGridDay {
    CivilDate date;
    int weekday = 0;                     // 1 = Sunday .. 7 = Saturday
    LunarDate lunar;                     // zeros outside the calendar's range
    std::string lunarDayName;            // 初一 .. 三十 (UTF-8); empty outside the range
    std::string lunarMonthDay;           // 闰四月初四, 正月初一 (UTF-8)
    std::string solarTerm;               // the term that begins on this day (China Standard Time), or empty
    std::vector<std::string> festivals;  // Gregorian and lunar festivals of the day, in table order
};

// Every day of the month in order; nullopt when year or month is no real month of years 1..9999.
std::optional<std::vector<MonthGridDay>> monthGrid(int year, int month);

}  // namespace nwb
