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

TEST(ReportBirth, ChartsTheBirthMoment) {
    const ReportBirth birth = reportBirthOf(BirthMoment{{2012, 5, 12, 9, 5, 0}, BirthKind::Birthday});
    EXPECT_EQ(birth.status, BirthStatus::Charted);
    EXPECT_EQ(birth.shownMoment, "2012年05月12日09时");  // as the profile's boxes show it
    EXPECT_EQ(birth.lunarDate, "壬辰年四月廿二");
    ASSERT_EQ(birth.chartLines.size(), 6u);
    EXPECT_EQ(birth.chartLines[1], "四柱： 壬辰年，乙巳月，癸酉日，丁巳时");
    EXPECT_EQ(birth.favourableLine, "此八字无喜用神");
}

TEST(ReportBirth, AnImpossibleMomentIsNotCharted) {
    const char* impossible[][5] = {{"2025", "02", "30", "12", "00"},
                                   {"2012", "05", "12", "24", "00"},
                                   {"2012", "05", "12", "12", "60"},
                                   {"1850", "05", "12", "12", "00"}};
    for (const auto& f : impossible) {
        const BirthMomentCheck check = checkBirthMoment(f[0], f[1], f[2], f[3], f[4]);
        for (BirthKind kind : {BirthKind::Birthday, BirthKind::DueDate}) {
            const ReportBirth birth = reportBirthOf(check, kind);
            EXPECT_EQ(birth.status, BirthStatus::Invalid) << check.typed;
            EXPECT_EQ(birth.problem, check.message);
            EXPECT_TRUE(birth.chartLines.empty());
            EXPECT_EQ(birth.lunarDate, "");
        }
    }
    // The texts stay as typed, for the line that shows them.
    const ReportBirth birth =
        reportBirthOf(checkBirthMoment("2025", "2", "30", "12", "00"), BirthKind::Birthday);
    EXPECT_EQ(birth.shownMoment, "2025年2月30日12时00分");
    EXPECT_EQ(birth.problem, "2025年2月的日期须为1到28");
}

TEST(ReportBirth, TheDateKindDecidesWhetherToChart) {
    const BirthMomentCheck valid = checkBirthMoment("2012", "05", "12", "12", "12");
    const ReportBirth unknown = reportBirthOf(valid, BirthKind::Unknown);
    EXPECT_EQ(unknown.status, BirthStatus::Unknown);
    EXPECT_TRUE(unknown.chartLines.empty());
    EXPECT_EQ(reportBirthOf(BirthMoment{{2012, 5, 12, 12, 12, 0}, BirthKind::Unknown}).status,
              BirthStatus::Unknown);
    // An unknown date is not checked: whatever the boxes hold, there is nothing to chart.
    EXPECT_EQ(reportBirthOf(checkBirthMoment("x", "", "", "", ""), BirthKind::Unknown).status,
              BirthStatus::Unknown);

    const ReportBirth expected = reportBirthOf(valid, BirthKind::DueDate);
    EXPECT_EQ(expected.status, BirthStatus::Expected);
    EXPECT_EQ(expected.chartLines[1], "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
}

}  // namespace
}  // namespace nwb
