// Names of lunar years, months and days as a wall calendar writes them (UTF-8).
// Pure functions: any thread may call them.
#pragma once

#include <string>

#include "birthchart/chinese_calendar.h"

namespace nwb {

// Each decimal digit as a numeral of 零一二三四五六七八九: 2012 → 二零一二.
std::string lunarYearName(int year);

// 1 正, 2..9 二..九, 10 十, 11 十一, 12 腊; empty outside 1..12. The leap flag is not written.
std::string lunarMonthName(int month);

// 初一..初十, 十一..十九, 二十, 廿一..廿九, 三十; empty outside 1..30.
std::string lunarDayName(int day);

// Month name + "月" + day name: 四月廿二; a leap month prefixed with 闰 when `markLeap`.
std::string lunarMonthDayName(const LunarDate& date, bool markLeap);

}  // namespace nwb
