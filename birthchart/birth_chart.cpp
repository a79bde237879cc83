// Charting a birth: the pillars of a moment and everything derived from them.
#include "birthchart/birth_chart.h"

#include "birthchart/nayin.h"

namespace nwb {

std::string PillarElementTable::row(int index) {
    if (index < 1 || index > 60) return {};
    const SixtyCycle cycle = SixtyCycle::fromIndex(index - 1);
    return elementText(cycle.stem().element()) + "," + elementText(cycle.branch().element()) + ",";
}

BirthChart chartOfMoment(const CivilDateTime& moment, const ChineseCalendar& calendar) {
    BirthChart chart;
    chart.pillars = calendar.pillarCycles(moment);
    if (chart.pillars) {
        for (const SixtyCycle cycle : *chart.pillars) {
            for (const Element element : {cycle.stem().element(), cycle.branch().element()}) {
                // counts follow 金 木 水 火 土, the order of kFiveElements.
                for (std::size_t e = 0; e < kFiveElements.size(); ++e) {
                    if (kFiveElements[e] == element) ++chart.counts[e];
                }
            }
        }
    }
    chart.missing = 0;
    for (std::size_t e = 0; e < kFiveElements.size(); ++e) {
        if (chart.counts[e] == 0) chart.missing |= elementBit(kFiveElements[e]);
    }
    return chart;
}

std::array<std::string_view, 4> pillarNames(const BirthChart& chart) {
    if (!chart.pillars) return {};
    const PillarCycles& p = *chart.pillars;
    return {p[0].name(), p[1].name(), p[2].name(), p[3].name()};
}

std::array<std::string_view, 4> nayinNames(const BirthChart& chart) {
    if (!chart.pillars) return {};
    const PillarCycles& p = *chart.pillars;
    return {nayinName(p[0]), nayinName(p[1]), nayinName(p[2]), nayinName(p[3])};
}

std::string pillarElementsText(const BirthChart& chart) {
    std::string text;
    if (chart.pillars) {
        for (const SixtyCycle cycle : *chart.pillars) text += PillarElementTable::row(cycle.number());
    }
    return text;
}

std::string missingElementsText(const BirthChart& chart) {
    std::string text;
    for (Element e : kFiveElements) {
        if (chart.missing & elementBit(e)) text += elementText(e) + "  ";
    }
    return text;
}

std::string favourableLine(const BirthChart& chart) {
    return chart.missing == 0 ? "此八字无喜用神" : "此八字喜用神为:" + missingElementsText(chart);
}

BirthChartLines chartLines(const BirthChart& chart) {
    BirthChartLines lines;
    lines.zodiac = "属相： ";
    if (chart.pillars) lines.zodiac += ChineseCalendar::zodiacAnimalOfYearPillar((*chart.pillars)[0]).animal;

    const auto p = pillarNames(chart);
    auto text = [](std::string_view name) { return std::string(name); };
    lines.pillars =
        "四柱： " + text(p[0]) + "年，" + text(p[1]) + "月，" + text(p[2]) + "日，" + text(p[3]) + "时";
    const std::string comma = "，";
    lines.eightCharacters =
        "八字： " + text(p[0]) + comma + text(p[1]) + comma + text(p[2]) + comma + text(p[3]);
    lines.elements = "五行： " + pillarElementsText(chart);

    lines.counts = "五行个数： ";
    for (std::size_t e = 0; e < kFiveElements.size(); ++e) {
        if (e > 0) lines.counts += "  ";
        lines.counts += elementText(kFiveElements[e]) + "：" + std::to_string(chart.counts[e]) + "个";
    }
    lines.counts += "            五行缺：" + missingElementsText(chart);

    const auto n = nayinNames(chart);
    lines.nayin = "纳音： " + text(n[0]) + "  " + text(n[1]) + "  " + text(n[2]) + "  " + text(n[3]);
    lines.favourable = favourableLine(chart);
    return lines;
}

}  // namespace nwb
