// Charting the birth for the report.
#include "evaluation/report_birth.h"

#include <array>

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"

namespace nwb {
namespace {

// Month and day names of the lunar calendar, as printed in Chinese almanacs.
const std::string& monthName(int month) {
    static const std::array<std::string, 12> names = {"正", "二", "三", "四", "五", "六",
                                                      "七", "八", "九", "十", "冬", "腊"};
    return names[month - 1];
}

std::string dayName(int day) {
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    static const std::array<std::string, 3> tens = {"初", "十", "廿"};
    static const std::array<std::string, 10> digits = {"十", "一", "二", "三", "四",
                                                       "五", "六", "七", "八", "九"};
    return tens[day / 10] + digits[day % 10];
}

}  // namespace

std::string lunarDateText(const LunarDate& date) {
    if (date.year == 0) return {};
    constexpr int kSixty = 60;
    // 1984 began a 甲子 year, index 1 of the cycle.
    int cycleIndex = ((date.year - 1984) % kSixty + kSixty) % kSixty + 1;
    return ChineseCalendar::pillarName(cycleIndex) + "年" + (date.leap ? "闰" : "") + monthName(date.month) +
           "月" + dayName(date.day);
}

ReportBirth reportBirthFromProfile(std::string_view year, std::string_view month, std::string_view day,
                                   std::string_view hour, std::string_view minute, BirthDateKind kind) {
    ReportBirth birth;
    birth.year = year;
    birth.month = month;
    birth.day = day;
    birth.hour = hour;
    birth.minute = minute;
    if (kind == BirthDateKind::Unknown) {
        birth.status = BirthStatus::Unknown;
        return birth;
    }
    const BirthMomentCheck check = checkBirthMoment(year, month, day, hour, minute);
    if (!check.ok()) {
        birth.status = BirthStatus::Invalid;
        birth.problem = check.message;
        return birth;
    }
    birth.status = kind == BirthDateKind::ExpectedDate ? BirthStatus::Expected : BirthStatus::Charted;
    BirthChart chart = chartBirth(year, month, day, hour, minute);
    BirthChartLines lines = chartLines(chart);
    birth.lunarDate = lunarDateText(ChineseCalendar::lunarDateOf(check.moment->date()));
    birth.chartLines = {lines.zodiac,   lines.pillars, lines.eightCharacters,
                        lines.elements, lines.counts,  lines.nayin};
    birth.favourableLine = lines.favourable;
    return birth;
}

}  // namespace nwb
