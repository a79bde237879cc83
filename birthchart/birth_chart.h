// The birth chart (生辰八字) of a birth moment: the four pillars, the elements their eight
// characters carry, and the elements missing. The chart holds values; the texts are made when
// shown. Every function is pure and safe from any thread.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birthchart/chinese_calendar.h"
#include "knowledge/element.h"

namespace nwb {

// `PillarElementTable`: for sexagenary index 1..60 the element of its stem, a comma, the element
// of its branch and a comma ("木,水," for 甲子, "水,水," for 癸亥).
class PillarElementTable final {
public:
    // The row of index 1..60; empty for any other index.
    static std::string row(int index);
};

// `ElementCounts`: how many of the eight characters fall on 金, 木, 水, 火, 土, in that order.
using ElementCounts = std::array<int, 5>;

// `BirthChart`.
struct BirthChart {
    std::optional<PillarCycles> pillars;     // year, month, day, hour; nullopt for no charted moment
    ElementCounts counts{};                  // each 0..8, summing to 8 (all 0 without pillars)
    ElementMask missing = kAllFiveElements;  // the elements with count 0, which the chart names
                                             // as favourable (喜用神); all five without pillars
    bool empty() const { return !pillars; }
};

// The chart of a moment to the second; no pillars (and all five elements missing) for an invalid
// moment or one outside the calendar's range.
BirthChart chartOfMoment(const CivilDateTime& moment, const ChineseCalendar& calendar = ChineseCalendar{});

// The pillars' names (壬辰 ...) in the order year, month, day, hour; four empty texts without pillars.
std::array<std::string_view, 4> pillarNames(const BirthChart& chart);

// The nayin of the year, month, day and hour pillar; four empty texts without pillars.
std::array<std::string_view, 4> nayinNames(const BirthChart& chart);

// The four rows of PillarElementTable (16 characters: 水,土,木,火,水,金,土,火,); empty without pillars.
std::string pillarElementsText(const BirthChart& chart);

// Each missing element followed by two spaces ("水  "); empty when none is missing.
std::string missingElementsText(const BirthChart& chart);

// "此八字喜用神为:" followed by missingElementsText, or "此八字无喜用神" when none is missing.
std::string favourableLine(const BirthChart& chart);

// The chart's report texts, worded exactly as the score report shows them.
struct BirthChartLines {
    std::string zodiac;           // 属相： 龙
    std::string pillars;          // 四柱： 壬辰年，乙巳月，癸酉日，戊午时
    std::string eightCharacters;  // 八字： 壬辰，乙巳，癸酉，戊午
    std::string elements;         // 五行： 水,土,木,火,水,金,土,火,
    std::string counts;           // 五行个数： 金：1个  木：1个 ... 五行缺：
    std::string nayin;            // 纳音： 长流水  佛灯火  剑锋金  天上火
    std::string favourable;       // favourableLine
    std::array<const std::string*, 7> inOrder() const {
        return {&zodiac, &pillars, &eightCharacters, &elements, &counts, &nayin, &favourable};
    }
};

// The report texts of a chart. The zodiac line names the animal of the year pillar, so it always
// agrees with the pillars beneath it (a birth before 立春 belongs to the previous year's animal);
// it names none when there are no pillars.
BirthChartLines chartLines(const BirthChart& chart);

}  // namespace nwb
