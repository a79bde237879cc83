// The calendar card's texts and colours.
#include "calendar_tool/calendar_card.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "calendar_tool/lunar_names.h"

namespace nwb {

// Gives 1 = Sunday .. 7 = Saturday. With the JDN 0 Monday from the comment below, (0 + 1) % 7 + 1
// = 2, which is Monday.
int weekdayOf(const CivilDate& date) {
    // The Julian day number 0 was a Monday, so JDN + 1 counts from Sunday.
    return static_cast<int>((julianDayNumber(date) + 1) % 7) + 1;
}

std::string weekdayName(int weekday) {
    constexpr std::array<std::string_view, 7> kNames = {"星期日", "星期一", "星期二", "星期三",
                                                        "星期四", "星期五", "星期六"};
    // Numbers outside 1..7 give an empty name instead of reading past the array; weekday 1 maps to
    // kNames[0], 星期日.
    if (weekday < 1 || weekday > 7) return {};
    return std::string(kNames[weekday - 1]);
}

std::string clockText(int hour, int minute, int second) {
    char text[16];
    // A value of three or more digits widens its field; snprintf cuts the text at 15 characters,
    // so the buffer is never overrun.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

std::string pillarsText(const CivilDateTime& moment, const ChineseCalendar& calendar) {
    const auto cycles = calendar.pillarCycles(moment);
    // No pillars outside the calendar's range: the empty text leaves the card's caption bare.
    if (!cycles) return {};
    std::string text;
    for (const SixtyCycle& pillar : *cycles) {
        // The space goes only between pillars, so the text has no leading or trailing space.
        if (!text.empty()) text += ' ';
        text += pillar.name();
    }
    return text;
}

CalendarCard calendarCardOf(const CivilDateTime& now, const ChineseCalendar& calendar) {
    CalendarCard card;
    card.yearMonth = std::to_string(now.year) + "年" + std::to_string(now.month) + "月";
    card.day = std::to_string(now.day);
    const int weekday = weekdayOf(now.date());
    card.weekday = weekdayName(weekday);
    // With 1 = Sunday and 7 = Saturday, only these two numbers are the weekend.
    const bool weekend = weekday == 1 || weekday == 7;
    card.dayColour = weekend ? kCardRed : kCardTeal;
    card.weekdayColour = weekend ? kCardRed : kCardBlack;
    const LunarDate lunar = ChineseCalendar::lunarDateOf(now.date());
    card.lunarLine = "农历:";
    // A lunar year of 0 marks a date outside the calendar, and then the line stays "农历:". The leap
    // flag is left unwritten, so a leap month reads like its ordinary month.
    if (lunar.year != 0)
        card.lunarLine += lunarYearName(lunar.year) + "年" + lunarMonthDayName(lunar, /*markLeap=*/false);
    card.time = clockText(now.hour, now.minute, now.second);
    // pillarsText is empty outside the range, which leaves just "四柱:".
    card.pillarsLine = "四柱:" + pillarsText(now, calendar);
    return card;
}

}  // namespace nwb
