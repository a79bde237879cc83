// The birth chart (生辰八字) of a profile's birth moment: pillars, elements, counts, nayin, favourable
// elements.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "birthchart/chinese_calendar.h"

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
    FourPillars pillars;               // empty outside the calendar's range or for no moment
    std::string elementText;           // the four rows of PillarElementTable (16 characters) or empty
    ElementCounts counts{};            // each 0..8, summing to 8 (0 with empty pillars)
    std::string missingElements;       // each element with count 0 followed by two spaces
    std::array<std::string, 4> nayin;  // nayin of the year, month, day and hour pillar
    std::string favourableLine;  // "此八字喜用神为:" + missingElements, or "此八字无喜用神"
};

// Reads the profile's texts as year年month月day日hour时minute分 with seconds 0. Every text must
// be ASCII digits (leading zeros allowed); nullopt when one is not or the date-time does not
// exist (30 February, hour 24).
std::optional<CivilDateTime> readProfileMoment(std::string_view year, std::string_view month,
                                               std::string_view day, std::string_view hour,
                                               std::string_view minute);

// `chartBirth`: the chart of the profile's birth texts. A text that is no valid date-time, or a
// moment outside the calendar's range, gives empty pillars and all five elements missing.
BirthChart chartBirth(std::string_view year, std::string_view month, std::string_view day,
                      std::string_view hour, std::string_view minute,
                      const ChineseCalendar& calendar = ChineseCalendar{});

// The chart's report texts, worded exactly as the score report shows them.
struct BirthChartLines {
    std::string zodiac;           // 属相： 龙
    std::string pillars;          // 四柱： 壬辰年，乙巳月，癸酉日，戊午时
    std::string eightCharacters;  // 八字： 壬辰，乙巳，癸酉，戊午
    std::string elements;         // 五行： 水,土,木,火,水,金,土,火,
    std::string counts;           // 五行个数： 金：1个  木：1个 ... 五行缺：
    std::string nayin;            // 纳音： 长流水  佛灯火  剑锋金  天上火
    std::string favourable;       // the favourableLine
    std::array<const std::string*, 7> inOrder() const {
        return {&zodiac, &pillars, &eightCharacters, &elements, &counts, &nayin, &favourable};
    }
};

// The chart of a moment to the second; empty pillars for an invalid moment or one outside the
// calendar's range.
BirthChart chartOfMoment(const CivilDateTime& moment, const ChineseCalendar& calendar = ChineseCalendar{});

// The report texts of a chart. The zodiac line names the animal of the year pillar, so it always
// agrees with the pillars beneath it (a birth before 立春 belongs to the previous year's animal);
// it names none when the pillars are empty.
BirthChartLines chartLines(const BirthChart& chart);

}  // namespace nwb
