#include "evaluation/name_score.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

TEST(NameScore, ExamplesWithAnEmptyThreeTalentTable) {
    const SancaiTable empty;
    const std::pair<const char*, const char*> cases[] = {
        {"王小明", "88"}, {"王明", "65"}, {"王宝", "100"},      {"欧阳小明", "77"},
        {"欧阳修", "88"}, {"王", "34"},   {"欧阳小明明", "34"}, {"", "34"},
    };
    for (const auto& [name, score] : cases) EXPECT_EQ(scoreName(gbk(name), empty), score) << name;
}

TEST(NameScore, ThreeTalentVerdictIsDeducted) {
    // 王小明 has talents 土 金 木.
    auto table = [](const char* verdict) {
        return SancaiTable({SancaiRow{gbk("土金木"), gbk("引"), gbk(verdict), gbk("说明")}});
    };
    EXPECT_EQ(scoreNameValue(gbk("王小明"), table("吉")), 88);
    EXPECT_EQ(scoreNameValue(gbk("王小明"), table("平")), 86);
    EXPECT_EQ(scoreNameValue(gbk("王小明"), table("凶")), 59);
    EXPECT_EQ(scoreNameValue(gbk("王小明"), table("其他")), 88);
}

// A compound surname is the surname, given or read off the name: 上官昂 has the grids 11 16 9 19 4
// and talents 木土水 (heaven overcomes person), so 100 - 12 - 11 - 12 - 29 = 36.
TEST(NameScore, CompoundSurnameSplitsTheName) {
    const SancaiTable table({SancaiRow{gbk("木土水"), gbk("引"), gbk("凶"), gbk("说明")}});
    EXPECT_EQ(scoreNameValue(gbk("上官昂"), 2, table), 36);
    EXPECT_EQ(scoreNameValue(gbk("上官昂"), table), 36);  // 上官 is in the compound-surname table
    // With the surname given as 上 the name is 上 + 官昂, as the user said.
    EXPECT_NE(scoreNameValue(gbk("上官昂"), 1, table), 36);
}

TEST(NameScore, ScoresStayWithinTheDeductionBounds) {
    // At most 19+17+13 off a two-character name (outer grid not counted), 19+17+13+17 otherwise.
    const SancaiTable empty;
    for (unsigned lead = 0xB0; lead <= 0xF7; lead += 3) {
        for (unsigned trail = 0xA1; trail <= 0xFE; trail += 5) {
            std::string name = gbk("王");
            name += static_cast<char>(lead);
            name += static_cast<char>(trail);
            int two = scoreNameValue(name, empty);
            EXPECT_GE(two, 22);
            EXPECT_LE(two, 100);
            int three = scoreNameValue(name + name.substr(2), empty);
            EXPECT_GE(three, 5);
            EXPECT_LE(three, 100);
        }
    }
}

TEST(NameScore, Tags) {
    EXPECT_EQ(gbkToUtf8(scoreTag(88)), "【 88分】");
    EXPECT_EQ(gbkToUtf8(scoreTag(100)), "【100分】");
    EXPECT_EQ(gbkToUtf8(scoreTag(5)), "【 5分】");
    EXPECT_EQ(gbkToUtf8(scoreTag("100")), "【100分】");
}

}  // namespace
}  // namespace nwb
