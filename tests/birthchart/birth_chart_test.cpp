// The birth chart and its report texts, word for word.
#include <gtest/gtest.h>

#include "birthchart/birth_chart.h"
#include "knowledge/text.h"
#include "tests/birthchart/calendar_printers.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(PillarElementTable, RowsFollowTheStemAndBranchElements) {
    EXPECT_EQ(PillarElementTable::row(1), "木,水,");   // 甲子
    EXPECT_EQ(PillarElementTable::row(5), "土,土,");   // 戊辰
    EXPECT_EQ(PillarElementTable::row(29), "水,土,");  // 壬辰
    EXPECT_EQ(PillarElementTable::row(57), "金,金,");  // 庚申
    EXPECT_EQ(PillarElementTable::row(60), "水,水,");  // 癸亥
    EXPECT_EQ(PillarElementTable::row(0), "");
    EXPECT_EQ(PillarElementTable::row(61), "");
}

TEST(ChartBirth, ChartsAFullDay) {
    const BirthChart chart = chartBirth("2012", "5", "12", "12", "12");
    EXPECT_EQ(chart.pillars, (FourPillars{"壬辰", "乙巳", "癸酉", "戊午"}));
    EXPECT_EQ(chart.elementText, "水,土,木,火,水,金,土,火,");
    EXPECT_EQ(charCount(chart.elementText), 16u);
    EXPECT_EQ(chart.counts, (ElementCounts{1, 1, 2, 2, 2}));
    EXPECT_EQ(chart.missingElements, "");
    EXPECT_EQ(chart.favourableLine, "此八字无喜用神");
    EXPECT_EQ(chart.nayin, (std::array<std::string, 4>{"长流水", "佛灯火", "剑锋金", "天上火"}));
}

TEST(ChartBirth, LeadingZerosAreRead) {
    EXPECT_EQ(chartBirth("2012", "05", "12", "12", "12").pillars,
              chartBirth("2012", "5", "12", "12", "12").pillars);
    EXPECT_EQ(chartBirth("02012", "005", "012", "09", "00").pillars,
              chartBirth("2012", "5", "12", "9", "0").pillars);
}

TEST(ChartBirth, FollowsTheCalendarsBoundaries) {
    EXPECT_EQ(chartBirth("2012", "5", "12", "23", "30").pillars.day, "甲戌");
    EXPECT_EQ(chartBirth("2012", "5", "12", "23", "30").pillars.hour, "甲子");
    EXPECT_EQ(chartBirth("1984", "2", "4", "23", "0").pillars, (FourPillars{"癸亥", "乙丑", "己巳", "甲子"}));
    EXPECT_EQ(chartBirth("1984", "2", "4", "23", "30").pillars,
              (FourPillars{"甲子", "丙寅", "己巳", "甲子"}));
}

// The animal follows the year pillar, which changes at 立春, not on 1 January.
TEST(ChartLines, ZodiacAnimalOfTheYearPillar) {
    struct Case {
        const char *year, *month, *day, *hour, *minute, *animal;
    };
    const Case cases[] = {
        {"2012", "1", "10", "9", "0", "兔"},  // 辛卯 until 立春 2012-02-04 18:22
        {"2012", "2", "4", "18", "0", "兔"},    {"2012", "2", "4", "18", "30", "龙"},  // 壬辰
        {"1984", "2", "4", "23", "0", "猪"},   // 癸亥, before 立春 23:18
        {"1984", "2", "4", "23", "30", "鼠"},  // 甲子
        {"2048", "12", "31", "23", "59", "龙"},
    };
    for (const Case& c : cases) {
        const BirthChart chart = chartBirth(c.year, c.month, c.day, c.hour, c.minute);
        EXPECT_EQ(chartLines(chart).zodiac, "属相： " + std::string(c.animal))
            << c.year << "-" << c.month << "-" << c.day;
    }
    EXPECT_EQ(ChineseCalendar::zodiacAnimalOfYearPillar("壬辰").position, 5);
    EXPECT_EQ(ChineseCalendar::zodiacAnimalOfYearPillar("壬").position, 0);
    EXPECT_EQ(ChineseCalendar::zodiacAnimalOfYearPillar("").animal, "");
}

TEST(ChartLines, ReadWordForWord) {
    // Born before 立春 2012: the year pillar is 辛卯, a rabbit year, and the zodiac line agrees.
    const BirthChart chart = chartBirth("2012", "1", "10", "9", "0");
    const BirthChartLines lines = chartLines(chart);
    EXPECT_EQ(lines.zodiac, "属相： 兔");
    EXPECT_EQ(lines.pillars, "四柱： 辛卯年，辛丑月，庚午日，辛巳时");
    EXPECT_EQ(lines.eightCharacters, "八字： 辛卯，辛丑，庚午，辛巳");
    EXPECT_EQ(lines.elements, "五行： 金,木,金,土,金,火,金,火,");
    EXPECT_EQ(lines.counts, "五行个数： 金：4个  木：1个  水：0个  火：2个  土：1个            五行缺：水  ");
    EXPECT_EQ(lines.nayin, "纳音： 松柏木  壁上土  路边土  白蜡金");
    EXPECT_EQ(lines.favourable, "此八字喜用神为:水  ");
    EXPECT_EQ(chart.counts, (ElementCounts{4, 1, 0, 2, 1}));
    EXPECT_EQ(chart.missingElements, "水  ");
    EXPECT_EQ(*lines.inOrder()[0], lines.zodiac);
    EXPECT_EQ(*lines.inOrder()[6], lines.favourable);
}

// Outside the range or with no valid date-time: empty pillars, nothing counted, all five missing.
TEST(ChartBirth, EmptyChartForNoMoment) {
    struct Case {
        const char *year, *month, *day, *hour, *minute;
    };
    const Case cases[] = {
        {"1900", "6", "1", "12", "0"},
        {"1901", "1", "15", "12", "0"},
        {"2049", "1", "1", "0", "0"},
        {"2012", "2", "30", "12", "0"},
        {"2012", "5", "12", "24", "0"},
        {"2012", "5", "12", "12", "60"},
        {"", "", "", "", ""},
        {"2012", "5", "12", "", "0"},
        {"2012", "5", "1x", "12", "0"},
        {"2012", " 5", "12", "12", "0"},
        {"2012", "-5", "12", "12", "0"},
    };
    for (const Case& c : cases) {
        const BirthChart chart = chartBirth(c.year, c.month, c.day, c.hour, c.minute);
        const std::string label =
            std::string(c.year) + "-" + c.month + "-" + c.day + " " + c.hour + ":" + c.minute;
        EXPECT_TRUE(chart.pillars.empty()) << label;
        EXPECT_EQ(chart.elementText, "") << label;
        EXPECT_EQ(chart.counts, (ElementCounts{0, 0, 0, 0, 0})) << label;
        EXPECT_EQ(chart.missingElements, "金  木  水  火  土  ") << label;
        EXPECT_EQ(chart.favourableLine, "此八字喜用神为:金  木  水  火  土  ") << label;
        EXPECT_EQ(chart.nayin, (std::array<std::string, 4>{})) << label;
    }
    const BirthChartLines lines = chartLines(chartBirth("2049", "1", "1", "0", "0"));
    EXPECT_EQ(lines.zodiac, "属相： ");  // no pillar, no animal
    EXPECT_EQ(lines.pillars, "四柱： 年，月，日，时");
    EXPECT_EQ(lines.eightCharacters, "八字： ，，，");
    EXPECT_EQ(lines.counts, std::string("五行个数： 金：0个  木：0个  水：0个  火：0个  土：0个            "
                                        "五行缺：金  木  水  火  土  "));
    EXPECT_EQ(lines.nayin, "纳音：       ");  // the label's blank and three joins of two
    EXPECT_EQ(chartLines(chartBirth("", "", "", "", "")).zodiac, "属相： ");
}

}  // namespace
}  // namespace nwb
