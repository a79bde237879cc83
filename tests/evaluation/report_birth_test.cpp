#include "evaluation/report_birth.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

TEST(ReportBirth, LunarDateTexts) {
    const std::pair<LunarDate, const char*> cases[] = {
        {{2012, 4, 22, false}, "壬辰年四月廿二"}, {{2012, 4, 1, true}, "壬辰年闰四月初一"},
        {{1984, 1, 10, false}, "甲子年正月初十"}, {{2033, 11, 30, true}, "癸丑年闰冬月三十"},
        {{2048, 12, 20, false}, "戊辰年腊月二十"}, {{1901, 1, 11, false}, "辛丑年正月十一"},
        {{0, 0, 0, false}, ""},
    };
    for (const auto& [date, text] : cases) EXPECT_EQ(gbkToUtf8(lunarDateText(date)), text) << text;
}

TEST(ReportBirth, ChartsTheProfileTexts) {
    ReportBirth birth = reportBirthFromProfile("2012", "05", "12", "12", "12");
    EXPECT_EQ(gbkToUtf8(birth.lunarDate), "壬辰年四月廿二");
    ASSERT_EQ(birth.chartLines.size(), 6u);
    EXPECT_EQ(gbkToUtf8(birth.chartLines[1]), "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
    EXPECT_EQ(gbkToUtf8(birth.favourableLine), "此八字无喜用神");

    ReportBirth impossible = reportBirthFromProfile("2012", "02", "30", "12", "00");
    EXPECT_EQ(impossible.lunarDate, "");
    EXPECT_EQ(impossible.day, "30");
    EXPECT_EQ(impossible.chartLines.size(), 6u);
}

}  // namespace
}  // namespace nwb
