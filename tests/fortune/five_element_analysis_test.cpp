// The five-element analysis of a birth: dates, pillars, counts, missing elements and radicals.
#include <gtest/gtest.h>

#include "fortune/five_element_analysis.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

std::vector<std::string> utf8Items(const FiveElementAnalysis& a) {
    std::vector<std::string> items;
    for (const auto& item : a.items) items.push_back(std::string(item));
    return items;
}

BirthMoment birthAt(int year, int month, int day, int hour, int minute) {
    return {{year, month, day, hour, minute, 0}, BirthKind::Birthday};
}

TEST(FiveElementAnalysis, ChartsTheBirthAsTheProfileShowsIt) {
    const auto a = analyseFiveElements(birthAt(2012, 5, 12, 12, 12));
    ASSERT_TRUE(a.charted);
    EXPECT_EQ(a.analysisText,
              "\r\n公历日期：2012年05月12日 12时\r\n农历日期：2012年4月22日 12时\r\n\r\n八字四柱：壬辰 乙巳 "
              "癸酉 戊午\r\n"
              "八字五行：水、土、木、火、水、金、土、火");
    EXPECT_EQ(utf8Items(a), (std::vector<std::string>{"--------", "【金】1", "【木】1", "【水】2", "【火】2",
                                                      "【土】2", "--------"}));
    EXPECT_FALSE(a.labelShown);
    EXPECT_EQ(a.missing, (std::array<bool, 5>{}));
    EXPECT_EQ(std::string(a.radicalText)
                  .rfind("\r\n壬辰年，属相(生肖)：龙\r\n龙年出生的人取名偏旁部首：\r\n宜：水、金", 0),
              0u);
    EXPECT_EQ(a.favourableLine, "此八字无喜用神");
}

TEST(FiveElementAnalysis, LeapMonthHasNoMarkAndMissingElementsAreMarked) {
    const auto leap = analyseFiveElements(birthAt(2012, 5, 24, 12, 0));
    EXPECT_NE(std::string(leap.analysisText).find("农历日期：2012年4月4日 12时"), std::string::npos);

    // 1990-05-16 04:00 is 庚午 辛巳 辛巳 庚寅: neither 水 nor 土.
    const auto a = analyseFiveElements(birthAt(1990, 5, 16, 4, 0));
    ASSERT_TRUE(a.charted);
    EXPECT_EQ(a.missing, (std::array<bool, 5>{false, false, true, false, true}));
    EXPECT_EQ(utf8Items(a)[3], "【水】0");
    EXPECT_EQ(utf8Items(a)[5], "【土】0");
    EXPECT_TRUE(a.labelShown);
    EXPECT_EQ(a.missingCaption, "五行缺： 水 土");
    EXPECT_EQ(std::string(a.favourableLine).rfind("此八字喜用神为:水", 0), 0u);
}

TEST(FiveElementAnalysis, ChartsAtTheWholeHour) {
    // 23:40 is charted at 23:00, before that day's 立春 moment: still the 癸亥 year of the pig.
    const auto a = analyseFiveElements(birthAt(1984, 2, 4, 23, 40));
    ASSERT_TRUE(a.charted);
    EXPECT_NE(std::string(a.analysisText).find("八字四柱：癸亥"), std::string::npos);
    EXPECT_NE(std::string(a.radicalText).find("属相(生肖)：猪"), std::string::npos);
}

TEST(FiveElementAnalysis, NoMomentOrOneOutOfRangeSaysSoInsteadOfCharting) {
    for (const FiveElementAnalysis& a : {analysisWithoutChart("2012年2月的日期须为1到29"),
                                         analyseFiveElements(birthAt(1850, 1, 1, 12, 0))}) {
        EXPECT_FALSE(a.charted) << a.analysisText;
        EXPECT_NE(std::string(a.analysisText).find("无法排出八字"), std::string::npos);
        EXPECT_EQ(a.items, (std::vector<std::string>{"--------", "--------"}));
        EXPECT_FALSE(a.labelShown);
        EXPECT_TRUE(a.radicalText.empty());
    }
    EXPECT_EQ(analysisWithoutChart("2012年2月的日期须为1到29").analysisText,
              "\r\n无法排出八字：2012年2月的日期须为1到29\r\n");
}

TEST(FiveElementAnalysis, YearRadicalTableFollowsTheAnimalAndEndsSnakeAndHorseWithABlank) {
    EXPECT_EQ(std::string(yearRadicalEntry(1)),
              "甲子年，属相(生肖)：鼠<br>鼠年出生的人取名偏旁部首：<br>"
              "宜：宀、米、豆、鱼、艹、金、玉、人、木、月、田、钅"
              "等部首为吉<br>忌：山、刀、力、弓、土、穴、心、石、皮、氵、马、酉、才、火、车等部首"
              "<br>（生肖用字是民间习俗，并无科学依据，仅供参考）");
    EXPECT_EQ(std::string(yearRadicalEntry(6)).back(), ' ');  // 己巳 蛇
    EXPECT_EQ(std::string(yearRadicalEntry(7)).back(), ' ');  // 庚午 马
    EXPECT_NE(std::string(yearRadicalEntry(8)).back(), ' ');  // 辛未 羊
    EXPECT_EQ(std::string(yearRadicalEntry(60)).substr(0, 6), "癸亥");
    EXPECT_TRUE(yearRadicalEntry(0).empty());
    EXPECT_TRUE(yearRadicalEntry(61).empty());
}

}  // namespace
}  // namespace nwb
