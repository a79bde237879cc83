// The calendar tool's texts: the date-time form, lunar names, the card, the solar-term and
// time-zone lists, the essays and the four-pillar converter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calendar_tool/calendar_card.h"
#include "calendar_tool/calendar_tool_texts.h"
#include "calendar_tool/chinese_date_time_text.h"
#include "calendar_tool/lunar_names.h"

namespace nwb {
namespace {

TEST(ChineseDateTimeText, LeavesOutZeroSecondsMinutesAndMidnight) {
    // A zero second is dropped, then a zero minute, then a zero hour. A zero field is kept when a
    // later field is non-zero: 0:00:07 still prints 0时0分. Each text must also parse back to its
    // moment.
    const std::pair<CivilDateTime, const char*> cases[] = {
        {{2012, 5, 12, 9, 5, 7}, "2012年5月12日9时5分7秒"},
        {{2012, 5, 12, 9, 5, 0}, "2012年5月12日9时5分"},
        {{2012, 5, 12, 9, 0, 0}, "2012年5月12日9时"},
        {{2012, 5, 12, 0, 0, 0}, "2012年5月12日"},
        {{2012, 5, 12, 0, 0, 7}, "2012年5月12日0时0分7秒"},
        {{2012, 5, 12, 13, 0, 7}, "2012年5月12日13时0分7秒"},
    };
    for (const auto& [moment, text] : cases) {
        EXPECT_EQ(formatChineseDateTime(moment), text);
        EXPECT_EQ(parseChineseDateTime(text), moment) << text;
    }
}

TEST(ChineseDateTimeText, ReadsLeadingZerosAndRefusesWhatIsNoDateTime) {
    EXPECT_EQ(parseChineseDateTime("2012年05月12日09时05分"), (CivilDateTime{2012, 5, 12, 9, 5, 0}));
    // Fields may be left out in the middle: with only 7秒, the hour and minute read as 0.
    EXPECT_EQ(parseChineseDateTime("2012年5月12日7秒"), (CivilDateTime{2012, 5, 12, 0, 0, 7}));
    // Refused inputs: an empty text, a missing day, 30 February, hour 24, fields out of order, a
    // word, the ISO form and trailing characters.
    for (const char* bad : {"", "2012年5月", "2012年2月30日", "2012年5月12日24时", "2012年5月12日9分9时",
                            "明天", "2012-05-12", "2012年5月12日9时x"})
        EXPECT_EQ(parseChineseDateTime(bad), std::nullopt) << bad;
}

TEST(LunarNames, MonthAndDayNamesAsAWallCalendarWritesThem) {
    // The year is spelled digit by digit, with 零 for zero.
    EXPECT_EQ(lunarYearName(2012), "二零一二");
    EXPECT_EQ(lunarYearName(1901), "一九零一");
    const std::pair<int, const char*> months[] = {{1, "正"},    {2, "二"},  {9, "九"}, {10, "十"},
                                                  {11, "十一"}, {12, "腊"}, {0, ""},   {13, ""}};
    for (const auto& [month, name] : months) EXPECT_EQ(lunarMonthName(month), name) << month;
    const std::pair<int, const char*> days[] = {{1, "初一"},  {9, "初九"},  {10, "初十"}, {11, "十一"},
                                                {19, "十九"}, {20, "二十"}, {21, "廿一"}, {29, "廿九"},
                                                {30, "三十"}, {0, ""},      {31, ""}};
    for (const auto& [day, name] : days) EXPECT_EQ(lunarDayName(day), name) << day;
}

TEST(CalendarCard, ShowsTheDayItsWeekdayLunarDateAndPillars) {
    const CalendarCard card = calendarCardOf({2012, 5, 12, 12, 12, 5});
    EXPECT_EQ(card.yearMonth, "2012年5月");
    EXPECT_EQ(card.day, "12");
    EXPECT_EQ(card.weekday, "星期六");
    EXPECT_EQ(card.lunarLine, "农历:二零一二年四月廿二");
    EXPECT_EQ(card.time, "12:12:05");
    EXPECT_EQ(card.pillarsLine, "四柱:壬辰 乙巳 癸酉 戊午");
    // On a Saturday both the day and the weekday use kCardRed.
    EXPECT_EQ(card.dayColour, kCardRed);
    EXPECT_EQ(card.weekdayColour, kCardRed);
}

TEST(CalendarCard, LunarLinesAndColoursThroughTheYear) {
    struct Case {
        CivilDate date;
        const char* weekday;
        const char* lunarLine;
        bool weekend;
    };
    const Case cases[] = {
        {{2012, 5, 10}, "星期四", "农历:二零一二年四月二十", false},
        {{2012, 5, 20}, "星期日", "农历:二零一二年四月三十", true},
        {{2012, 5, 24}, "星期四", "农历:二零一二年四月初四", false},  // leap 4th month, read as the 4th
        {{2012, 1, 23}, "星期一", "农历:二零一二年正月初一", false},
        {{2012, 1, 10}, "星期二", "农历:二零一一年腊月十七", false},
    };
    for (const Case& c : cases) {
        const CalendarCard card = calendarCardOf({c.date.year, c.date.month, c.date.day, 8, 0, 0});
        EXPECT_EQ(card.weekday, c.weekday) << c.lunarLine;
        EXPECT_EQ(card.lunarLine, c.lunarLine);
        EXPECT_EQ(card.dayColour, c.weekend ? kCardRed : kCardTeal) << c.lunarLine;
        EXPECT_EQ(card.weekdayColour, c.weekend ? kCardRed : kCardBlack) << c.lunarLine;
    }
    // Outside the calendar's range the card keeps its captions and leaves the rest empty.
    const CalendarCard far = calendarCardOf({2049, 1, 2, 8, 0, 0});
    EXPECT_EQ(far.lunarLine, "农历:");
    EXPECT_EQ(far.pillarsLine, "四柱:");
    EXPECT_EQ(far.weekday, "星期六");
}

TEST(SolarTermList, TermsOfTheYearInTimeOrder) {
    const auto items = solarTermListItems(2012);
    ASSERT_EQ(items.size(), 24u);
    // The January terms come first, then 立春 .. 冬至.
    EXPECT_EQ(items[0], "小寒:2012年1月6日6时43分56秒");
    EXPECT_EQ(items[1], "大寒:2012年1月21日0时9分51秒");
    EXPECT_EQ(items[2], "立春:2012年2月4日18时22分24秒");
    EXPECT_EQ(items[23], "冬至:2012年12月21日19时11分37秒");
    for (int year : {2012, 2026}) {
        std::vector<CivilDateTime> moments;
        // Terms 23 and 24 fall in January, so this order (23, 24, then 1..22) must be in time
        // order for each year checked.
        for (int n : {23, 24, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22})
            moments.push_back(ChineseCalendar::solarTermMoment(year, n));
        EXPECT_TRUE(std::is_sorted(moments.begin(), moments.end())) << year;
    }
    EXPECT_EQ(solarTermListItems(1879)[0], "小寒:100年1月1日");
}

TEST(TimeZoneList, SeventyEightItemsInOrder) {
    const auto& items = timeZoneItems();
    // Item 59 must equal kInitialTimeZone, the zone the window's box starts on.
    ASSERT_EQ(items.size(), 78u);
    EXPECT_EQ(items.front(), "(GMT-12:00) 日界线西");
    EXPECT_EQ(items[25], "(GMT) 格林威治标准时间: 都柏林,爱丁堡,伦敦,里斯本");
    EXPECT_EQ(items[59], kInitialTimeZone);
    EXPECT_EQ(items.back(), "(GMT+13:00)努库阿洛法");
}

TEST(Essays, ParagraphsOpenAsWrittenAndEndWithBlankLines) {
    struct Case {
        std::string essay;
        std::size_t paragraphs;
        const char* opening;
        const char* tail;
    };
    const Case cases[] = {
        {lunarCalendarEssay(), 10,
         "    "
         "中国是世界上最古老的文明国家之一，农历是一部阴阳合历，民间习惯叫它阴历，其实它并不是只看月亮的太阴"
         "历，是我国先民的又一项伟大创造。",
         "\r\n\r\n   "},
        {gregorianCalendarEssay(), 6,
         "    "
         "公历传自欧洲，又称阳历，公元，西元，以西元的称法更为准确一些。西方人将基督的诞生年定为公元一年。",
         "\r\n\r\n"},
    };
    for (const Case& c : cases) {
        // Each essay must start with its opening text and end with its tail.
        EXPECT_EQ(c.essay.rfind(c.opening, 0), 0u);
        EXPECT_EQ(c.essay.substr(c.essay.size() - std::string(c.tail).size()), c.tail);
        // The first LF must come straight after the first CR.
        EXPECT_EQ(c.essay.find('\n') - 1, c.essay.find('\r'));  // CR LF only
        std::size_t paragraphs = 0;
        // Counts each CR LF followed by a four-space indent as the start of a new paragraph.
        // Moving `at` on by one stops the same match being counted twice.
        for (std::size_t at = 0; (at = c.essay.find("\r\n    ", at)) != std::string::npos; ++at) ++paragraphs;
        EXPECT_EQ(paragraphs + 1, c.paragraphs);
    }
    const std::string lunar = lunarCalendarEssay();
    EXPECT_NE(lunar.find("\r\n\r\n    太初历是汉武帝太初元年"), std::string::npos);
    // 农历 and the Zhou calendar are lunisolar, not lunar or solar calendars.
    EXPECT_EQ(lunar.find("太阳历法"), std::string::npos);
    EXPECT_NE(lunar.find("阴阳合历"), std::string::npos);
    // The second Gregorian paragraph runs straight into the third.
    const std::string gregorian = gregorianCalendarEssay();
    const std::size_t second = gregorian.find("    现在世界使用的所谓的“公历”");
    const std::size_t third = gregorian.find("    纵观西历中的各种节日");
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    // The third Gregorian paragraph follows a single CR LF, with no blank line before it.
    EXPECT_EQ(gregorian.substr(third - 2, 2), "\r\n");
    EXPECT_NE(gregorian.substr(third - 4, 2), "\r\n");
}

TEST(PillarConverter, TheTimeBoxesMakeTheMoment) {
    const CivilDate day{2012, 5, 12};
    // The hour, minute and second come in as box texts. Empty, non-numeric or out-of-range text
    // gives an empty result, and so does a date before the calendar's range (1900-01-01).
    EXPECT_EQ(convertToPillars(day, "12", "12", "0"), "壬辰 乙巳 癸酉 戊午");
    // From 23:00 the day pillar is the next day's, with its 子 hour.
    EXPECT_EQ(convertToPillars(day, "23", "0", "0"), "壬辰 乙巳 甲戌 甲子");
    EXPECT_EQ(convertToPillars(day, "22", "59", "59"), "壬辰 乙巳 癸酉 癸亥");
    for (const auto& [h, m, s] :
         {std::tuple{"24", "0", "0"}, {"", "0", "0"}, {"9", "60", "0"}, {"x", "1", "1"}})
        EXPECT_EQ(convertToPillars(day, h, m, s), "") << h << ':' << m << ':' << s;
    EXPECT_EQ(convertToPillars({1900, 1, 1}, "12", "0", "0"), "");
}

}  // namespace
}  // namespace nwb
