// Charting the birth for the report.
#include "evaluation/report_birth.h"

#include <array>

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

// Month and day names of the lunar calendar, as printed in Chinese almanacs.
constexpr std::array<const char*, 12> kMonthNames = {"正", "二", "三", "四", "五", "六",
                                                     "七", "八", "九", "十", "冬", "腊"};
constexpr std::array<const char*, 10> kDigits = {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string dayName(int day) {
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    static constexpr std::array<const char*, 3> kTens = {"初", "十", "廿"};
    return std::string(kTens[day / 10]) + kDigits[day % 10];
}

}  // namespace

std::string lunarDateText(const LunarDate& date) {
    if (date.year == 0) return {};
    constexpr int kSixty = 60;
    // 1984 began a 甲子 year, index 1 of the cycle.
    int cycleIndex = ((date.year - 1984) % kSixty + kSixty) % kSixty + 1;
    std::string utf8 =
        std::string(date.leap ? "闰" : "") + kMonthNames[date.month - 1] + "月" + dayName(date.day);
    return ChineseCalendar::pillarName(cycleIndex) + utf8ToGbkLossy("年") + utf8ToGbkLossy(utf8);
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
        birth.problem = utf8ToGbkLossy(check.message);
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
