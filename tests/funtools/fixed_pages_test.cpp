// The fixed-text pages: the boy-or-girl chart, the auspicious days, the zodiac-year table, the
// festival list, the fortunes and the knowledge titles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "funtools/auspicious_days.h"
#include "funtools/boy_girl_chart.h"
#include "funtools/fixed_texts.h"
#include "funtools/knowledge_articles.h"
#include "funtools/reference_pages.h"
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

TEST(BoyGirlChart, AdviceFollowsTheChartRowsOfThisAndNextYear) {
    EXPECT_EQ(
        std::string(boyGirlAdvice(21, ChildSex::Boy)),
        "您如果想生个小王子，那么建议您在农历 今年 ：一月   明年：二月 三月 五月 八月  怀孕的话机会比较大！");
    EXPECT_EQ(std::string(boyGirlAdvice(45, ChildSex::Girl)),
              "您如果想生个小公主，那么建议您在农历 今年 ：一月 四月 五月 六月 八月 十月   明年：一月 二月 "
              "三月 四月 五月 "
              "六月 七月 八月 九月 十月 十一月 十二月  怀孕的话机会比较大！");
    EXPECT_TRUE(boyGirlAdvice(17, ChildSex::Boy).empty());
    EXPECT_EQ(chartedSex(18, 1), ChildSex::Girl);
    EXPECT_EQ(chartedSex(45, 12), ChildSex::Boy);
    EXPECT_EQ(chartedSex(46, 1), std::nullopt);
    EXPECT_EQ(chartedSex(30, 13), std::nullopt);
}

TEST(BoyGirlChart, QueryGreetsAndAnswersOnlyExactItems) {
    struct Case {
        std::string age, wish, name, expected;
    };
    const std::string advice21 = std::string(boyGirlAdvice(21, ChildSex::Boy));
    for (const Case& c : std::vector<Case>{{"21", "小王子", "", "亲爱的网友,你好\r\n" + advice21},
                                           {"21", "小王子", "小李", "亲爱的小李,你好\r\n" + advice21},
                                           {"46", "小王子", "", "亲爱的网友,你好\r\n"},
                                           {"021", "小王子", "", "亲爱的网友,你好\r\n"},
                                           {"21", "王子", "", "亲爱的网友,你好\r\n"}})
        EXPECT_EQ(std::string(boyGirlQuery(std::string(c.age), std::string(c.wish), std::string(c.name))),
                  c.expected)
            << c.age << c.wish;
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
    // A leap month is marked 润: 2012 has a leap fourth month from 5-21.
    EXPECT_NE(std::string(text).find("农历04月(润)"), std::string::npos);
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
    // Without a festival table the calendar tool's festivals serve.
    const std::string fallback = std::string(festivalListText(""));
    EXPECT_EQ(fallback.rfind("元旦[01/01]", 0), 0u);
    EXPECT_NE(fallback.find("腊八节[农历腊月初八]"), std::string::npos);
    EXPECT_NE(fallback.find("圣诞节[12/25]"), std::string::npos);
}

TEST(ZodiacFortunes, ItemsAndTextsGoByTheExactItem) {
    const auto items = zodiacFortuneItems();
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0], "生肖鼠的2012年的运程 ");
    EXPECT_EQ(std::string(zodiacFortuneText(items[11])).rfind("属猪的人2012年总体运势\r\n", 0), 0u);
    EXPECT_TRUE(zodiacFortuneText("生肖猪的2012年的运程").empty());  // no trailing blank
}

TEST(KnowledgeTitles, ThreeHundredSixtySixDistinctTitles) {
    const auto& titles = knowledgeTitles();
    ASSERT_EQ(titles.size(), static_cast<std::size_t>(kKnowledgeTitleCount));
    EXPECT_EQ(std::string(titles.front()), "不被重名烦恼,专家教你“独一无二”取名法");
    EXPECT_EQ(std::string(titles.back()), "改名要谨慎");
    EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());
    EXPECT_EQ(knowledgePagePath(7), "/P20090828/page2/2009_05_09_7.htm");
    // Every carried article belongs to a title of the tree.
    EXPECT_EQ(unmatchedArticleTitles(), std::vector<std::string>{});
    EXPECT_EQ(builtInArticle(0), std::nullopt);
    EXPECT_EQ(builtInArticle(367), std::nullopt);
}

TEST(ReferencePages, HundredSurnamesInOrderWithReadings) {
    const auto& surnames = hundredSurnames();
    ASSERT_GE(surnames.size(), 500u);
    EXPECT_EQ(std::string(surnames[0]) + std::string(surnames[1]) + std::string(surnames[2]) +
                  std::string(surnames[3]),
              "赵钱孙李");
    EXPECT_EQ(std::string(surnames.back()), "福");
    const std::string page = referencePageHtml(ReferencePage::HundredSurnames);
    for (const char* cell :
         {"<b>单于</b></td><td>chán yú", "<b>罗</b></td><td>luó", "<b>任</b></td><td>rén",
          "<b>薄</b></td><td>bó", "<b>子车</b></td><td>zǐ jū", "<b>夹谷</b></td><td>jiá gǔ"})
        EXPECT_NE(page.find(cell), std::string::npos) << cell;
    EXPECT_EQ(page.find("<script"), std::string::npos);
    const std::string strokes = referencePageHtml(ReferencePage::ByStrokes);
    EXPECT_NE(strokes.find("<h2>1画</h2>"), std::string::npos);
    const std::string pinyin = referencePageHtml(ReferencePage::ByPinyin);
    EXPECT_NE(pinyin.find("<b>wáng</b>"), std::string::npos);
}

}  // namespace
}  // namespace nwb
