// The calendar card of the calendar and clock tool: the texts and colours of one moment (UTF-8).
// Pure functions: any thread may call them.
#pragma once

#include <cstdint>
#include <string>

#include "birthchart/chinese_calendar.h"
#include "knowledge/colour.h"

namespace nwb {

// Weekday numbers run 1 = Sunday .. 7 = Saturday.
int weekdayOf(const CivilDate& date);

// 1 星期日 .. 7 星期六; empty for any other number.
std::string weekdayName(int weekday);

inline constexpr Colour kCardRed{0xFF0000};
inline constexpr Colour kCardTeal{0x008080};
inline constexpr Colour kCardBlack{0x000000};

struct CalendarCard {
    std::string yearMonth;  // 2012年5月
    std::string day;        // 12
    std::string weekday;    // 星期六
    std::string lunarLine;  // 农历:二零一二年四月廿二 (a leap month reads like its ordinary month)
    std::string time;       // 09:05:07
    std::string pillarsLine;            // 四柱:壬辰 乙巳 癸酉 戊午
    Colour dayColour = kCardTeal;       // red on Saturday and Sunday
    Colour weekdayColour = kCardBlack;  // red on Saturday and Sunday
};

// The card of a local moment. Outside the calendar's range the lunar line and the pillars are
// left after their captions ("农历:", "四柱:").
CalendarCard calendarCardOf(const CivilDateTime& now, const ChineseCalendar& calendar = ChineseCalendar{});

// "HH:MM:SS" with two digits each.
std::string clockText(int hour, int minute, int second);

// The four pillars of a moment in UTF-8 joined by single spaces; empty outside the calendar's range.
std::string pillarsText(const CivilDateTime& moment, const ChineseCalendar& calendar = ChineseCalendar{});

}  // namespace nwb
