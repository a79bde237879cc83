// Charting the birth for the report.
#include "evaluation/report_birth.h"

#include <array>

#include "birthchart/birth_chart.h"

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

ReportBirth reportBirthOf(const BirthMoment& birth) {
    ReportBirth report;
    report.shownMoment = birthHourText(birth.time);
    switch (birth.kind) {
        case BirthKind::Unknown:
            report.status = BirthStatus::Unknown;
            return report;
        case BirthKind::DueDate:
            report.status = BirthStatus::Expected;
            break;
        case BirthKind::Birthday:
            report.status = BirthStatus::Charted;
            break;
    }
    const BirthChart chart = chartOfMoment(birth.time);
    BirthChartLines lines = chartLines(chart);
    report.lunarDate = lunarDateText(ChineseCalendar::lunarDateOf(birth.time.date()));
    report.chartLines = {std::move(lines.zodiac),          std::move(lines.pillars),
                         std::move(lines.eightCharacters), std::move(lines.elements),
                         std::move(lines.counts),          std::move(lines.nayin)};
    report.favourableLine = std::move(lines.favourable);
    return report;
}

ReportBirth reportBirthOf(const BirthMomentCheck& check, BirthKind kind) {
    if (kind != BirthKind::Unknown && !check.ok()) {
        ReportBirth report;
        report.status = BirthStatus::Invalid;
        report.problem = check.message;
        report.shownMoment = check.typed;
        return report;
    }
    if (!check.ok()) {
        ReportBirth unknown;
        unknown.status = BirthStatus::Unknown;
        return unknown;
    }
    return reportBirthOf(BirthMoment{check.moment->time, kind});
}

}  // namespace nwb
