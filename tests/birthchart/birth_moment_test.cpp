// The check of a birth moment's five texts: the moment, or the text at fault and why.
#include <gtest/gtest.h>

#include "birthchart/birth_moment.h"
#include "tests/birthchart/calendar_printers.h"

namespace nwb {
namespace {

TEST(CheckBirthMoment, AcceptsRealMomentsInsideTheCalendar) {
    const BirthMomentCheck check = checkBirthMoment("2012", "05", "12", "00", "7");
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(*check.moment, (BirthMoment{{2012, 5, 12, 0, 7, 0}, BirthKind::Birthday}));
    EXPECT_EQ(checkBirthMoment("02012", "005", "012", "09", "00", BirthKind::DueDate).moment,
              (BirthMoment{{2012, 5, 12, 9, 0, 0}, BirthKind::DueDate}));
    EXPECT_TRUE(checkBirthMoment("2024", "2", "29", "23", "59").ok());
    EXPECT_TRUE(checkBirthMoment("1901", "02", "19", "00", "00").ok());  // the first charted day
    EXPECT_TRUE(checkBirthMoment("2048", "12", "31", "23", "59").ok());  // the last one
}

TEST(CheckBirthMoment, NamesTheTextAtFault) {
    struct Case {
        const char* fields[5];
        BirthField field;
        const char* message;
    };
    const Case cases[] = {
        {{"2025", "02", "30", "12", "00"}, BirthField::Day, "2025年2月的日期须为1到28"},
        {{"2024", "02", "30", "12", "00"}, BirthField::Day, "2024年2月的日期须为1到29"},
        {{"2012", "05", "00", "12", "00"}, BirthField::Day, "2012年5月的日期须为1到31"},
        {{"2012", "13", "01", "12", "00"}, BirthField::Month, "月份须为1到12"},
        {{"2012", "05", "12", "24", "00"}, BirthField::Hour, "小时须为0到23"},
        {{"2012", "05", "12", "12", "60"}, BirthField::Minute, "分钟须为0到59"},
        {{"1900", "05", "12", "12", "00"}, BirthField::Year, "出生日期须在1901年2月19日至2048年12月31日之间"},
        {{"2049", "01", "01", "00", "00"}, BirthField::Year, "出生日期须在1901年2月19日至2048年12月31日之间"},
        {{"1901", "02", "18", "23", "59"}, BirthField::Day, "出生日期须在1901年2月19日至2048年12月31日之间"},
        {{"", "05", "12", "12", "00"}, BirthField::Year, "年份须为数字"},
        {{"二〇一二", "05", "12", "12", "00"}, BirthField::Year, "年份须为数字"},
        {{"2012", "5月", "12", "12", "00"}, BirthField::Month, "月份须为1到12"},
        {{"2012", "05", "12", "-1", "00"}, BirthField::Hour, "小时须为0到23"},
        {{"2012", "05", "12", "12", " 5"}, BirthField::Minute, "分钟须为0到59"},
    };
    for (const Case& c : cases) {
        const BirthMomentCheck check =
            checkBirthMoment(c.fields[0], c.fields[1], c.fields[2], c.fields[3], c.fields[4]);
        EXPECT_FALSE(check.ok()) << c.message;
        EXPECT_EQ(check.field, c.field) << c.message;
        EXPECT_EQ(check.message, c.message);
    }
    EXPECT_EQ(checkBirthMoment("2025", "2", "30", "12", "00").typed, "2025年2月30日12时00分");
}

// A date-time held as numbers (the finder's date editor) is checked the same way, to the minute.
TEST(CheckBirthMoment, ChecksADateTimeOfNumbers) {
    const BirthMomentCheck check = checkBirthMoment(CivilDateTime{2012, 5, 12, 9, 7, 42}, BirthKind::DueDate);
    ASSERT_TRUE(check.ok());
    EXPECT_EQ(*check.moment, (BirthMoment{{2012, 5, 12, 9, 7, 0}, BirthKind::DueDate}));
    const BirthMomentCheck outside = checkBirthMoment(CivilDateTime{1901, 2, 18, 23, 59, 0});
    EXPECT_EQ(outside.field, BirthField::Day);
    EXPECT_EQ(outside.message, "出生日期须在1901年2月19日至2048年12月31日之间");
    EXPECT_EQ(outside.typed, "1901年02月18日23时59分");
}

TEST(BirthKind, NamesAsTheProfileShowsThem) {
    for (BirthKind kind : {BirthKind::Birthday, BirthKind::DueDate, BirthKind::Unknown})
        EXPECT_EQ(birthKindOfName(birthKindName(kind)), kind);
    EXPECT_EQ(birthKindName(BirthKind::DueDate), "预产期");
    EXPECT_EQ(birthKindOfName("明天"), std::nullopt);
    EXPECT_EQ(birthHourText({2012, 5, 2, 9, 7, 0}), "2012年05月02日09时");
}

TEST(ReadDecimalDigits, ReadsPlainDigitRunsOnly) {
    EXPECT_EQ(readDecimalDigits("007"), 7);
    EXPECT_EQ(readDecimalDigits("0"), 0);
    EXPECT_EQ(readDecimalDigits("0000001234567"), std::nullopt);  // seven significant digits
    EXPECT_EQ(readDecimalDigits(""), std::nullopt);
    EXPECT_EQ(readDecimalDigits("1e3"), std::nullopt);
}

}  // namespace
}  // namespace nwb
