// Charting a birth: the profile's texts to a moment, the pillars, and everything derived from them.
#include "birthchart/birth_chart.h"

#include <utility>

#include "birthchart/birth_moment.h"
#include "knowledge/text.h"

namespace nwb {

std::string PillarElementTable::row(int index) {
    if (index < 1 || index > 60) return {};
    const SixtyCycle cycle = SixtyCycle::fromIndex(index - 1);
    return elementText(cycle.stem().element()) + "," + elementText(cycle.branch().element()) + ",";
}

std::optional<CivilDateTime> readProfileMoment(std::string_view year, std::string_view month,
                                               std::string_view day, std::string_view hour,
                                               std::string_view minute) {
    const auto y = readDecimalDigits(year), mo = readDecimalDigits(month), d = readDecimalDigits(day);
    const auto h = readDecimalDigits(hour), mi = readDecimalDigits(minute);
    if (!y || !mo || !d || !h || !mi) return std::nullopt;
    const CivilDateTime moment{*y, *mo, *d, *h, *mi, 0};
    if (!isValidDateTime(moment)) return std::nullopt;
    return moment;
}

namespace {

// Everything a chart derives from its pillars.
BirthChart chartOfPillars(FourPillars fourPillars) {
    BirthChart chart;
    chart.pillars = std::move(fourPillars);
    const std::array<const std::string*, 4> pillars = {&chart.pillars.year, &chart.pillars.month,
                                                       &chart.pillars.day, &chart.pillars.hour};
    for (std::size_t i = 0; i < pillars.size(); ++i) {
        // An empty pillar names no pair and adds nothing.
        if (const auto cycle = ChineseCalendar::pillarOfName(*pillars[i]))
            chart.elementText += PillarElementTable::row(cycle->number());
        chart.nayin[i] = ChineseCalendar::nayinOf(*pillars[i]);
    }
    // Every element character is followed by a comma, so walking the characters counts only whole ones.
    for (std::string_view ch : splitChars(chart.elementText)) {
        for (int e = 0; e < 5; ++e) {
            if (ch == elementText(kFiveElements[e])) ++chart.counts[e];
        }
    }
    for (int e = 0; e < 5; ++e) {
        if (chart.counts[e] == 0) chart.missingElements += elementText(kFiveElements[e]) + "  ";
    }
    chart.favourableLine =
        chart.missingElements.empty() ? "此八字无喜用神" : "此八字喜用神为:" + chart.missingElements;
    return chart;
}

}  // namespace

BirthChart chartBirth(std::string_view year, std::string_view month, std::string_view day,
                      std::string_view hour, std::string_view minute, const ChineseCalendar& calendar) {
    const auto moment = readProfileMoment(year, month, day, hour, minute);
    return chartOfPillars(moment ? calendar.fourPillars(*moment) : FourPillars{});
}

BirthChart chartOfMoment(const CivilDateTime& moment, const ChineseCalendar& calendar) {
    return chartOfPillars(calendar.fourPillars(moment));
}

BirthChartLines chartLines(const BirthChart& chart) {
    BirthChartLines lines;
    lines.zodiac = "属相： " + ChineseCalendar::zodiacAnimalOfYearPillar(chart.pillars.year).animal;

    const FourPillars& p = chart.pillars;
    lines.pillars = "四柱： " + p.year + "年，" + p.month + "月，" + p.day + "日，" + p.hour + "时";
    const std::string comma = "，";
    lines.eightCharacters = "八字： " + p.year + comma + p.month + comma + p.day + comma + p.hour;
    lines.elements = "五行： " + chart.elementText;

    lines.counts = "五行个数： ";
    for (int e = 0; e < 5; ++e) {
        if (e > 0) lines.counts += "  ";
        lines.counts += elementText(kFiveElements[e]) + "：" + std::to_string(chart.counts[e]) + "个";
    }
    lines.counts += "            五行缺：" + chart.missingElements;

    lines.nayin =
        "纳音： " + chart.nayin[0] + "  " + chart.nayin[1] + "  " + chart.nayin[2] + "  " + chart.nayin[3];
    lines.favourable = chart.favourableLine;
    return lines;
}

}  // namespace nwb
