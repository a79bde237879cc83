// The boy-or-girl chart and its advice texts.
#include <gtest/gtest.h>

#include "fortune/boy_girl_chart.h"

namespace nwb {
namespace {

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

}  // namespace
}  // namespace nwb
