// The fixed and computed lists of the calendar and clock tool: the solar-term list, the time-zone
// list, the two essays and the four-pillar converters (UTF-8).
// Pure functions over compiled-in data (the time-zone list is built once, on first use): any
// thread may call them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "birthchart/chinese_calendar.h"

namespace nwb {

// 24 items "立春:2012年2月4日18时22分18秒", the terms of the Gregorian year in time order: its
// January terms 小寒 and 大寒 first, then 立春 .. 冬至. Outside the years the calendar carries,
// each moment is the calendar's no-moment date (100年1月1日).
std::vector<std::string> solarTermListItems(int year);

// The time-zone list's 78 items, in order, and the text it shows before a choice.
const std::vector<std::string_view>& timeZoneItems();
inline constexpr std::string_view kInitialTimeZone = "(GMT+08:00)北京，重庆，香港特别行政区，乌鲁木齐";

// The essays as their boxes show them: paragraphs that start with four spaces, separated by
// CR LF CR LF.
std::string lunarCalendarEssay();
std::string gregorianCalendarEssay();

// The four pillars (joined by single spaces) of a date and the texts of an hour, a minute and a
// second box; empty when a box holds no number in range (hour 0..23, minute and second 0..59)
// or the moment lies outside the calendar's range. From 23:00 the day pillar is the next day's.
std::string convertToPillars(const CivilDate& date, std::string_view hour, std::string_view minute,
                             std::string_view second, const ChineseCalendar& calendar = ChineseCalendar{});

}  // namespace nwb
