// Four pillars at the range ends, at term moments, at the 23:00 day change; names, nayin, zodiac, terms.
#include <gtest/gtest.h>

#include <string>

#include "birthchart/chinese_calendar.h"
#include "birthchart/nayin.h"
#include "tests/birthchart/calendar_printers.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

FourPillars pillars(const char* year, const char* month, const char* day, const char* hour) {
    return {year, month, day, hour};
}

struct PillarCase {  // a moment and its four pillars (UTF-8)
    CivilDateTime moment;
    const char* year;
    const char* month;
    const char* day;
    const char* hour;
};

void PrintTo(const PillarCase& c, std::ostream* out) {
    *out << formatDateTime(c.moment) << " " << c.year << " " << c.month << " " << c.day << " " << c.hour;
}

class FourPillarsAt : public ::testing::TestWithParam<PillarCase> {};

TEST_P(FourPillarsAt, GivesThePillarsOfTheMoment) {
    const PillarCase& c = GetParam();
    EXPECT_EQ(ChineseCalendar().fourPillars(c.moment), pillars(c.year, c.month, c.day, c.hour));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FourPillarsAt,
    ::testing::Values(
        // Everyday moments with known charts.
        PillarCase{{2012, 5, 12, 12, 12, 0}, "壬辰", "乙巳", "癸酉", "戊午"},
        PillarCase{{2012, 1, 10, 9, 0, 0}, "辛卯", "辛丑", "庚午", "辛巳"},
        // The 23:00 day change: the next day's pillar and its 子 hour.
        PillarCase{{2012, 5, 12, 22, 59, 59}, "壬辰", "乙巳", "癸酉", "癸亥"},
        PillarCase{{2012, 5, 12, 23, 0, 0}, "壬辰", "乙巳", "甲戌", "甲子"},
        PillarCase{{2012, 5, 12, 23, 30, 0}, "壬辰", "乙巳", "甲戌", "甲子"},
        PillarCase{{2012, 5, 13, 0, 30, 0}, "壬辰", "乙巳", "甲戌", "甲子"},
        // 立春 2012 at 18:22:24 turns the year and the month; one second before it does not.
        PillarCase{{2012, 2, 4, 18, 22, 23}, "辛卯", "辛丑", "乙未", "乙酉"},
        PillarCase{{2012, 2, 4, 18, 22, 24}, "壬辰", "壬寅", "乙未", "乙酉"},
        // 小寒 2012 at 06:43:56 turns the 子 month into the 丑 month of the old year.
        PillarCase{{2012, 1, 6, 6, 43, 55}, "辛卯", "庚子", "丙寅", "辛卯"},
        PillarCase{{2012, 1, 6, 6, 43, 56}, "辛卯", "辛丑", "丙寅", "辛卯"},
        // 立春 1984 at 23:18:44, inside the 子 hour that already counts as 5 February.
        PillarCase{{1984, 2, 4, 23, 0, 0}, "癸亥", "乙丑", "己巳", "甲子"},
        PillarCase{{1984, 2, 4, 23, 18, 43}, "癸亥", "乙丑", "己巳", "甲子"},
        PillarCase{{1984, 2, 4, 23, 18, 44}, "甲子", "丙寅", "己巳", "甲子"},
        PillarCase{{1984, 2, 4, 23, 30, 0}, "甲子", "丙寅", "己巳", "甲子"},
        // The day cycle's anchors: 1901-01-01 is 己卯 (its pillars lie outside the range), 2000-01-01 戊午.
        PillarCase{{2000, 1, 1, 12, 0, 0}, "己卯", "丙子", "戊午", "戊午"},
        // The ends of the range; the last second already takes 2049-01-01's day.
        PillarCase{{1901, 2, 19, 0, 0, 0}, "辛丑", "庚寅", "戊辰", "壬子"},
        PillarCase{{2048, 12, 31, 23, 59, 59}, "戊辰", "甲子", "丙子", "戊子"}),
    // Test names from the moment, e.g. At_2012_05_12_12_12_00.
    [](const ::testing::TestParamInfo<PillarCase>& info) {
        std::string name = "At_" + formatDateTime(info.param.moment);
        for (char& c : name) {
            if (c == '-' || c == ' ' || c == ':') c = '_';
        }
        return name;
    });

TEST(FourPillars, EmptyOutsideTheRangeAndForImpossibleMoments) {
    const CivilDateTime moments[] = {
        {1901, 2, 18, 23, 59, 59}, {1900, 6, 1, 12, 0, 0},  {1901, 1, 15, 12, 0, 0}, {2049, 1, 1, 0, 0, 0},
        {2012, 2, 30, 12, 0, 0},   {2012, 5, 12, 24, 0, 0}, {2012, 13, 1, 0, 0, 0},  {2012, 5, 12, 12, 60, 0},
    };
    for (const CivilDateTime& moment : moments) {
        EXPECT_TRUE(ChineseCalendar().fourPillars(moment).empty()) << formatDateTime(moment);
        EXPECT_FALSE(ChineseCalendar().pillarCycles(moment).has_value()) << formatDateTime(moment);
    }
}

TEST(FourPillars, MidnightSchoolKeepsTheDayUntilMidnight) {
    const ChineseCalendar midnight(PillarRules{DayChange::AtMidnight});
    // The 子 hour at 23:30 continues from the 癸亥 hour of 癸酉; the day changes at 00:00.
    EXPECT_EQ(midnight.fourPillars({2012, 5, 12, 23, 30, 0}), pillars("壬辰", "乙巳", "癸酉", "甲子"));
    EXPECT_EQ(midnight.fourPillars({2012, 5, 13, 0, 30, 0}), pillars("壬辰", "乙巳", "甲戌", "甲子"));
    EXPECT_EQ(midnight.fourPillars({2012, 5, 12, 22, 0, 0}), pillars("壬辰", "乙巳", "癸酉", "癸亥"));
}

TEST(PillarName, CoversOneToSixty) {
    EXPECT_EQ(ChineseCalendar::pillarName(1), "甲子");
    EXPECT_EQ(ChineseCalendar::pillarName(3), "丙寅");
    EXPECT_EQ(ChineseCalendar::pillarName(29), "壬辰");
    EXPECT_EQ(ChineseCalendar::pillarName(60), "癸亥");
    EXPECT_EQ(ChineseCalendar::pillarName(0), "");
    EXPECT_EQ(ChineseCalendar::pillarName(61), "");
    EXPECT_EQ(ChineseCalendar::pillarName(-1), "");
}

TEST(NayinName, NamesEachPair) {
    struct Case {
        const char* pillar;
        const char* nayin;
    };
    const Case cases[] = {
        {"甲子", "海中金"}, {"乙丑", "海中金"}, {"戊寅", "城墙土"}, {"己卯", "城墙土"}, {"壬寅", "金泊金"},
        {"甲辰", "佛灯火"}, {"乙巳", "佛灯火"}, {"壬子", "桑松木"}, {"癸丑", "桑松木"}, {"壬辰", "长流水"},
        {"癸酉", "剑锋金"}, {"戊午", "天上火"}, {"庚寅", "松柏木"}, {"壬戌", "大海水"}, {"癸亥", "大海水"},
    };
    for (const Case& c : cases) {
        const auto cycle = ChineseCalendar::pillarOfName(c.pillar);
        ASSERT_TRUE(cycle) << c.pillar;
        EXPECT_EQ(nayinName(*cycle), c.nayin) << c.pillar;
    }
    // Neighbouring pairs share a name and the thirty names differ.
    for (int i = 0; i < 60; i += 2) {
        EXPECT_EQ(nayinName(SixtyCycle::fromIndex(i)), nayinName(SixtyCycle::fromIndex(i + 1)));
        if (i > 0) {
            EXPECT_NE(nayinName(SixtyCycle::fromIndex(i)), nayinName(SixtyCycle::fromIndex(i - 1)));
        }
    }
}

TEST(PillarOfName, ReadsThePairNamesOnly) {
    for (const char* notAPillar : {"", "甲", "甲丑", "子甲", "甲子 "})
        EXPECT_FALSE(ChineseCalendar::pillarOfName(notAPillar)) << notAPillar;
    EXPECT_EQ(ChineseCalendar::pillarOfName("甲子")->number(), 1);
    EXPECT_EQ(ChineseCalendar::pillarOfName("癸亥")->number(), 60);
}

TEST(ZodiacAnimalOf, UsesTheYearNumberAsGiven) {
    struct Case {
        int year;
        const char* animal;
        int position;
    };
    const Case cases[] = {{2012, "龙", 5}, {1984, "鼠", 1}, {1983, "猪", 12},
                          {2049, "蛇", 6}, {4, "鼠", 1},    {3, "猪", 12}};
    for (const Case& c : cases) {
        const ZodiacAnimal z = ChineseCalendar::zodiacAnimalOf(c.year);
        EXPECT_EQ(z.animal, c.animal) << c.year;
        EXPECT_EQ(z.position, c.position) << c.year;
    }
}

TEST(SolarTermMoment, CoversEighteenEightyToTwentySeventyNine) {
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2012, 1), (CivilDateTime{2012, 2, 4, 18, 22, 24}));
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2012, 23), (CivilDateTime{2012, 1, 6, 6, 43, 56}));
    EXPECT_EQ(ChineseCalendar::solarTermMoment(1984, 1), (CivilDateTime{1984, 2, 4, 23, 18, 44}));
    // Terms 23 and 24 are the January terms of the same year, earlier than term 1.
    EXPECT_LT(ChineseCalendar::solarTermMoment(2012, 24), ChineseCalendar::solarTermMoment(2012, 1));
    EXPECT_EQ(ChineseCalendar::solarTermMoment(1880, 23).year, 1880);
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2079, 22).year, 2079);

    const CivilDateTime none{100, 1, 1, 0, 0, 0};
    EXPECT_EQ(ChineseCalendar::solarTermMoment(1879, 1), none);
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2080, 1), none);
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2012, 0), none);
    EXPECT_EQ(ChineseCalendar::solarTermMoment(2012, 25), none);
}

}  // namespace
}  // namespace nwb
