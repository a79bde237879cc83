#include "evaluation/report_birth.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(ReportBirth, LunarDateTexts) {
    const std::pair<LunarDate, const char*> cases[] = {
        {{2012, 4, 22, false}, "壬辰年四月廿二"},
        {{2012, 4, 1, true}, "壬辰年闰四月初一"},
        {{1984, 1, 10, false}, "甲子年正月初十"},
        {{2033, 11, 30, true}, "癸丑年闰冬月三十"},
        {{2048, 12, 20, false}, "戊辰年腊月二十"},
        {{1901, 1, 11, false}, "辛丑年正月十一"},
        {{0, 0, 0, false}, ""},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(lunarDateText(date), text) << text;
}

TEST(ReportBirth, ChartsTheProfileTexts) {
    ReportBirth birth = reportBirthFromProfile("2012", "05", "12", "12", "12");
    EXPECT_EQ(birth.lunarDate, "壬辰年四月廿二");
    ASSERT_EQ(birth.chartLines.size(), 6u);
    EXPECT_EQ(birth.chartLines[1], "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
    EXPECT_EQ(birth.favourableLine, "此八字无喜用神");

    EXPECT_EQ(birth.status, BirthStatus::Charted);
}

TEST(ReportBirth, AnImpossibleMomentIsNotCharted) {
    const char* impossible[][5] = {{"2025", "02", "30", "12", "00"},
                                   {"2012", "05", "12", "24", "00"},
                                   {"2012", "05", "12", "12", "60"},
                                   {"1850", "05", "12", "12", "00"}};
    for (const auto& f : impossible) {
        ReportBirth birth = reportBirthFromProfile(f[0], f[1], f[2], f[3], f[4]);
        EXPECT_EQ(birth.status, BirthStatus::Invalid) << f[0] << f[1] << f[2] << f[3] << f[4];
        EXPECT_FALSE(birth.problem.empty());
        EXPECT_TRUE(birth.chartLines.empty());
        EXPECT_EQ(birth.lunarDate, "");
        EXPECT_EQ(birth.day, f[2]);  // the texts stay as typed, for the line that shows them
    }
    EXPECT_EQ(reportBirthFromProfile("2025", "02", "30", "12", "00").problem, "2025年2月的日期须为1到28");
}

TEST(ReportBirth, TheDateKindDecidesWhetherToChart) {
    ReportBirth unknown = reportBirthFromProfile("2012", "05", "12", "12", "12", BirthDateKind::Unknown);
    EXPECT_EQ(unknown.status, BirthStatus::Unknown);
    EXPECT_TRUE(unknown.chartLines.empty());
    // An unknown date is not checked: whatever the boxes hold, there is nothing to chart.
    EXPECT_EQ(reportBirthFromProfile("x", "", "", "", "", BirthDateKind::Unknown).status,
              BirthStatus::Unknown);

    ReportBirth expected =
        reportBirthFromProfile("2012", "05", "12", "12", "12", BirthDateKind::ExpectedDate);
    EXPECT_EQ(expected.status, BirthStatus::Expected);
    EXPECT_EQ(expected.chartLines[1], "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
    EXPECT_EQ(reportBirthFromProfile("2012", "02", "30", "12", "00", BirthDateKind::ExpectedDate).status,
              BirthStatus::Invalid);
}

}  // namespace
}  // namespace nwb
