// The boy-or-girl chart and its advice texts.
#include <gtest/gtest.h>

#include "fortune/boy_girl_chart.h"

namespace nwb {
namespace {

TEST(BoyGirlChart, AdviceOffersTheMonthsStillAheadThisYearAndNextYearsMonths) {
    const std::string tail = "（本机推算）\r\n此表只是民间流传的说法，没有科学依据，仅供娱乐。";
    // At the start of the lunar year every month of the row is ahead.
    EXPECT_EQ(boyGirlAdvice(21, ChildSex::Boy, 1),
              "您（母亲虚岁21岁）如果想生个小王子，那么按传统的生男生女表，在农历今年剩下的月份：一月；"
              "明年（虚岁22岁）：二月 三月 五月 八月。在这些月份怀孕，小王子的机会比较大。" +
                  tail);
    // In the eleventh month only 十一月 and 十二月 are left; past the chart's end every month is.
    EXPECT_EQ(boyGirlAdvice(45, ChildSex::Girl, 11),
              "您（母亲虚岁45岁）如果想生个小公主，那么按传统的生男生女表，在农历今年剩下的月份：没有了；"
              "明年（虚岁46岁）：一月 二月 三月 四月 五月 六月 七月 八月 九月 十月 十一月 十二月。"
              "在这些月份怀孕，小公主的机会比较大。" +
                  tail);
    EXPECT_NE(boyGirlAdvice(21, ChildSex::Girl, 11).find("剩下的月份：十一月 十二月；"), std::string::npos);
    EXPECT_TRUE(boyGirlAdvice(17, ChildSex::Boy, 1).empty());
}

TEST(BoyGirlChart, CellsAsThePublishedChartsAgree) {
    struct Cell {
        int age, month;
        ChildSex sex;
    };
    for (const Cell& c :
         {Cell{18, 1, ChildSex::Girl}, Cell{45, 12, ChildSex::Boy}, Cell{23, 6, ChildSex::Girl},
          Cell{23, 8, ChildSex::Girl}, Cell{29, 5, ChildSex::Boy}})
        EXPECT_EQ(chartedSex(c.age, c.month), c.sex) << c.age << "/" << c.month;
    EXPECT_EQ(chartedSex(46, 1), std::nullopt);
    EXPECT_EQ(chartedSex(30, 13), std::nullopt);
}

TEST(BoyGirlChart, QueryGreetsAndAnswersOnlyExactItems) {
    struct Case {
        std::string age, wish, name, expected;
    };
    const std::string advice21 = boyGirlAdvice(21, ChildSex::Boy, 3);
    for (const Case& c : std::vector<Case>{{"21", "小王子", "", "亲爱的网友，你好\r\n" + advice21},
                                           {"21", "小王子", "小李", "亲爱的小李，你好\r\n" + advice21},
                                           {"46", "小王子", "", "亲爱的网友，你好\r\n"},
                                           {"021", "小王子", "", "亲爱的网友，你好\r\n"},
                                           {"21", "王子", "", "亲爱的网友，你好\r\n"}})
        EXPECT_EQ(boyGirlQuery(c.age, c.wish, c.name, 3), c.expected) << c.age << c.wish;
}

}  // namespace
}  // namespace nwb
