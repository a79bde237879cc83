// The almanac's texts: the auspicious days, the zodiac-year table, the festival list and the
// zodiac fortunes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "almanac/auspicious_days.h"
#include "almanac/fixed_texts.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

TEST(AuspiciousDays, DayOfficersFollowTheMonthBranch) {
    // 建 on the day whose branch is the month's; 除 危 定 执 成 开 are the auspicious ones.
    EXPECT_EQ(dayOfficer(EarthBranch::fromIndex(2), EarthBranch::fromIndex(2)), DayOfficer::Jian);
    EXPECT_EQ(dayOfficer(EarthBranch::fromIndex(2), EarthBranch::fromIndex(1)), DayOfficer::Bi);
    EXPECT_EQ(dayOfficer(EarthBranch::fromIndex(0), EarthBranch::fromIndex(1)), DayOfficer::Chu);
    int good = 0;
    for (int i = 0; i < 12; ++i) good += isAuspicious(static_cast<DayOfficer>(i));
    EXPECT_EQ(good, 6);
    EXPECT_EQ(std::string(dayOfficerName(DayOfficer::Kai)), "开");
}

TEST(AuspiciousDays, TableOf2012HasTheAlmanacLineForm) {
    const std::string text = auspiciousDaysText(2012);
    const auto lines = linesOf(std::string(text));
    EXPECT_EQ(lines[0], "2012年黄道吉日表");
    EXPECT_EQ(lines[1], "");
    // 2012-01-05 is a 癸丑 day in the 子 month (before 小寒 on the 6th): 除, so it is listed.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2012年1月5日 农历12月(小)12日  星期四 冲羊(己未)煞东  "),
              lines.end());
    EXPECT_EQ(text.substr(text.size() - 6), "\r\n\r\n\r\n");
    // A leap month is marked 闰: 2012 has a leap fourth month from 5-21.
    EXPECT_NE(std::string(text).find("农历04月(闰)"), std::string::npos);
    EXPECT_TRUE(auspiciousDaysText(1901).empty());
    EXPECT_TRUE(auspiciousDaysText(2048).empty());
    EXPECT_FALSE(auspiciousDaysText(2047).empty());
}

TEST(AuspiciousDays, TheDayATermBeginsRepeatsTheOfficerBefore) {
    // 2012-01-06 is 小寒: the 丑 month begins, so the 6th repeats the officer of the 5th.
    const auto days = almanacDays(2012);
    ASSERT_EQ(days.size(), 366u);
    EXPECT_EQ(days[4].officer, days[5].officer);
    EXPECT_NE(days[5].officer, days[6].officer);
}

TEST(ZodiacYearTable, YearsStandUnderTheirAnimals) {
    const auto lines = linesOf(std::string(zodiacYearTable()));
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "鼠   牛   虎   兔   龙   蛇   马   羊   猴   鸡   狗   猪 ");
    EXPECT_EQ(lines[1].substr(0, 6), "子   ");
    EXPECT_EQ(lines[2].substr(0, 5), "1900 ");
    EXPECT_EQ(lines[18].substr(lines[18].size() - 5), "2103 ");
    // 2012 in the 龙 column (the fifth).
    EXPECT_EQ(lines[2 + (2012 - 1900) / 12].find("2012"), 4 * 5u);
}

TEST(FestivalList, GroupsByMonthWithDatesInBrackets) {
    const std::string tsv =
        "date\tname\tnote\n01/01\t新年元旦\t\n农历十二月初八\t腊八节\t\n02/14\t情人节\t\n";
    EXPECT_EQ(std::string(festivalListText(tsv)),
              "新年元旦[01/01] 腊八节[农历十二月初八]\r\n \r\n情人节[02/14]\r\n");
    EXPECT_EQ(std::string(festivalListText("")), "");
    // The carried table is the one the calendar tool's month grid reads; its extra columns stay
    // out of the list.
    const std::string carried = std::string(festivalListText());
    const std::string january =
        "新年元旦[01/01] 腊八节[农历十二月初八] 小年[农历十二月二十三] 除夕[农历十二月最后一天]";
    EXPECT_EQ(carried.substr(0, january.size() + 5), january + "\r\n \r\n");
    EXPECT_NE(carried.find("七夕节[农历七月初七]"), std::string::npos);
    EXPECT_EQ(carried.substr(carried.size() - 18), "圣诞节[12/25]\r\n");
}

TEST(ZodiacFortunes, ItemsAndTextsGoByTheExactItem) {
    const auto items = zodiacFortuneItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], "生肖鼠的2012年的运程 ");
    EXPECT_EQ(std::string(zodiacFortuneText(items[11])).rfind("属猪的人2012年总体运势\r\n", 0), 0u);
    EXPECT_TRUE(zodiacFortuneText("生肖猪的2012年的运程").empty());  // no trailing blank
}

}  // namespace
}  // namespace nwb
