// The birth chart as values and its report texts, word for word.
#include <gtest/gtest.h>

#include "birthchart/birth_chart.h"
#include "knowledge/text.h"
#include "tests/birthchart/calendar_printers.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using Names = std::array<std::string_view, 4>;

TEST(PillarElementTable, RowsFollowTheStemAndBranchElements) {
    EXPECT_EQ(PillarElementTable::row(1), "木,水,");   // 甲子
    EXPECT_EQ(PillarElementTable::row(5), "土,土,");   // 戊辰
    EXPECT_EQ(PillarElementTable::row(29), "水,土,");  // 壬辰
    EXPECT_EQ(PillarElementTable::row(57), "金,金,");  // 庚申
    EXPECT_EQ(PillarElementTable::row(60), "水,水,");  // 癸亥
    EXPECT_EQ(PillarElementTable::row(0), "");
    EXPECT_EQ(PillarElementTable::row(61), "");
}

TEST(ChartOfMoment, ChartsAFullDay) {
    const BirthChart chart = chartOfMoment({2012, 5, 12, 12, 12, 0});
    ASSERT_FALSE(chart.empty());
    EXPECT_EQ((*chart.pillars)[0], ChineseCalendar::pillarOfName("壬辰"));
    EXPECT_EQ(pillarNames(chart), (Names{"壬辰", "乙巳", "癸酉", "戊午"}));
    EXPECT_EQ(pillarElementsText(chart), "水,土,木,火,水,金,土,火,");
    EXPECT_EQ(charCount(pillarElementsText(chart)), 16u);
    EXPECT_EQ(chart.counts, (ElementCounts{1, 1, 2, 2, 2}));
    EXPECT_EQ(chart.missing, 0);
    EXPECT_EQ(missingElementsText(chart), "");
    EXPECT_EQ(favourableLine(chart), "此八字无喜用神");
    EXPECT_EQ(nayinNames(chart), (Names{"长流水", "佛灯火", "剑锋金", "天上火"}));
}

TEST(ChartOfMoment, FollowsTheCalendarsBoundaries) {
    EXPECT_EQ(pillarNames(chartOfMoment({2012, 5, 12, 23, 30, 0}))[2], "甲戌");
    EXPECT_EQ(pillarNames(chartOfMoment({2012, 5, 12, 23, 30, 0}))[3], "甲子");
    EXPECT_EQ(pillarNames(chartOfMoment({1984, 2, 4, 23, 0, 0})), (Names{"癸亥", "乙丑", "己巳", "甲子"}));
    EXPECT_EQ(pillarNames(chartOfMoment({1984, 2, 4, 23, 30, 0})), (Names{"甲子", "丙寅", "己巳", "甲子"}));
}

// The animal follows the year pillar, which changes at 立春, not on 1 January.
TEST(ChartLines, ZodiacAnimalOfTheYearPillar) {
    struct Case {
        CivilDateTime moment;
        const char* animal;
    };
    const Case cases[] = {
        {{2012, 1, 10, 9, 0, 0}, "兔"},  // 辛卯 until 立春 2012-02-04 18:22
        {{2012, 2, 4, 18, 0, 0}, "兔"},    {{2012, 2, 4, 18, 30, 0}, "龙"},  // 壬辰
        {{1984, 2, 4, 23, 0, 0}, "猪"},                                      // 癸亥, before 立春 23:18
        {{1984, 2, 4, 23, 30, 0}, "鼠"},                                     // 甲子
        {{2048, 12, 31, 23, 59, 0}, "龙"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chartLines(chartOfMoment(c.moment)).zodiac, "属相： " + std::string(c.animal))
            << formatDateTime(c.moment);
    }
    EXPECT_EQ(ChineseCalendar::zodiacAnimalOfYearPillar(*ChineseCalendar::pillarOfName("壬辰")).position, 5);
}

TEST(ChartLines, ReadWordForWord) {
    // Born before 立春 2012: the year pillar is 辛卯, a rabbit year, and the zodiac line agrees.
    const BirthChart chart = chartOfMoment({2012, 1, 10, 9, 0, 0});
    const BirthChartLines lines = chartLines(chart);
    EXPECT_EQ(lines.zodiac, "属相： 兔");
    EXPECT_EQ(lines.pillars, "四柱： 辛卯年，辛丑月，庚午日，辛巳时");
    EXPECT_EQ(lines.eightCharacters, "八字： 辛卯，辛丑，庚午，辛巳");
    EXPECT_EQ(lines.elements, "五行： 金,木,金,土,金,火,金,火,");
    EXPECT_EQ(lines.counts, "五行个数： 金：4个  木：1个  水：0个  火：2个  土：1个            五行缺：水  ");
    EXPECT_EQ(lines.nayin, "纳音： 松柏木  壁上土  路边土  白蜡金");
    EXPECT_EQ(lines.favourable, "此八字喜用神为:水  ");
    EXPECT_EQ(chart.counts, (ElementCounts{4, 1, 0, 2, 1}));
    EXPECT_EQ(chart.missing, elementBit(Element::Water));
    EXPECT_EQ(missingElementsText(chart), "水  ");
    EXPECT_EQ(*lines.inOrder()[0], lines.zodiac);
    EXPECT_EQ(*lines.inOrder()[6], lines.favourable);
}

// Outside the range or no valid date-time: no pillars, nothing counted, all five missing; a chart
// made empty reads the same.
TEST(ChartOfMoment, EmptyChartForNoMoment) {
    const CivilDateTime moments[] = {
        {1900, 6, 1, 12, 0, 0},  {1901, 1, 15, 12, 0, 0}, {2049, 1, 1, 0, 0, 0},
        {2012, 2, 30, 12, 0, 0}, {2012, 5, 12, 24, 0, 0}, {2012, 5, 12, 12, 60, 0},
    };
    for (const CivilDateTime& moment : moments) {
        const BirthChart chart = chartOfMoment(moment);
        EXPECT_TRUE(chart.empty()) << formatDateTime(moment);
        EXPECT_EQ(pillarElementsText(chart), "") << formatDateTime(moment);
        EXPECT_EQ(chart.counts, (ElementCounts{0, 0, 0, 0, 0})) << formatDateTime(moment);
        EXPECT_EQ(chart.missing, kAllFiveElements) << formatDateTime(moment);
        EXPECT_EQ(nayinNames(chart), Names{}) << formatDateTime(moment);
    }
    for (const BirthChart& chart : {chartOfMoment({2049, 1, 1, 0, 0, 0}), BirthChart{}}) {
        EXPECT_EQ(missingElementsText(chart), "金  木  水  火  土  ");
        EXPECT_EQ(favourableLine(chart), "此八字喜用神为:金  木  水  火  土  ");
        const BirthChartLines lines = chartLines(chart);
        EXPECT_EQ(lines.zodiac, "属相： ");  // no pillar, no animal
        EXPECT_EQ(lines.pillars, "四柱： 年，月，日，时");
        EXPECT_EQ(lines.eightCharacters, "八字： ，，，");
        EXPECT_EQ(lines.counts,
                  std::string("五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个            "
                              "五行缺：金  木  水  火  土  "));
        EXPECT_EQ(lines.nayin, "纳音：       ");  // the label's blank and three joins of two
    }
}

}  // namespace
}  // namespace nwb
