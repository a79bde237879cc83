#include "evaluation/name_score.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "evaluation/stroke_score.h"
#include "knowledge/char_tables.h"
#include "knowledge/full_name.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(NameScore, ExamplesWithAnEmptyThreeTalentTable) {
    const SancaiTable empty;
    // 龚䶮: 䶮 is outside GBK (龚 22 and 䶮 20 strokes). A letter or a blank makes no name.
    const std::pair<const char*, const char*> cases[] = {
        {"王小明", "88"}, {"王明", "65"}, {"王宝", "100"},      {"欧阳小明", "77"},
        {"欧阳修", "88"}, {"王", "34"},   {"欧阳小明明", "34"}, {"", "34"},
        {"龚䶮", "77"},   {"王a", "34"},  {"王明 ", "34"},
    };
    for (const auto& [name, score] : cases) EXPECT_EQ(scoreName(name, empty), score) << name;
}

// Each of the 276 characters of the 通用规范汉字表 that GBK cannot hold scores in a name, in
// each place of a given name: the text reaches the engine with the character's stroke count.
TEST(NameScore, EveryStandardCharacterOutsideGbkScoresInAName) {
    std::ifstream in(NWB_KNOWLEDGE_TEST_DIR "/standard_chars_outside_gbk.txt");
    const SancaiTable empty;
    const int wang = kangxiStrokes("王"), ming = kangxiStrokes("明"), ou = kangxiStrokes("欧"),
              yang = kangxiStrokes("阳");
    struct Case {
        std::string name;
        std::vector<int> strokes;
        int surnameLength;
    };
    int checked = 0;
    for (std::string ch; std::getline(in, ch);) {
        if (ch.empty() || ch[0] == '#') continue;
        ++checked;
        const int s = kangxiStrokes(ch);
        ASSERT_GT(s, 0) << ch;
        for (const Case& c : {Case{"王" + ch, {wang, s}, 1}, Case{"王" + ch + "明", {wang, s, ming}, 1},
                              Case{"欧阳明" + ch, {ou, yang, ming, s}, 2}}) {
            EXPECT_TRUE(FullName::fromText(c.name)) << c.name;
            EXPECT_EQ(scoreNameValue(c.name, empty), scoreFromStrokes(c.strokes, c.surnameLength, empty))
                << c.name;
        }
    }
    EXPECT_EQ(checked, 276);
}

TEST(NameScore, ThreeTalentVerdictIsDeducted) {
    // 王小明 has talents 土 金 木.
    auto table = [](const char* verdict) {
        return SancaiTable({SancaiRow{"土金木", "引", std::string(verdict), "说明"}});
    };
    EXPECT_EQ(scoreNameValue("王小明", table("吉")), 88);
    EXPECT_EQ(scoreNameValue("王小明", table("平")), 86);
    EXPECT_EQ(scoreNameValue("王小明", table("凶")), 59);
    EXPECT_EQ(scoreNameValue("王小明", table("其他")), 88);
}

// A compound surname is the surname, given or read off the name: 上官昂 has the grids 11 16 9 19 4
// and talents 木土水 (heaven overcomes person), so 100 - 12 - 11 - 12 - 29 = 36.
TEST(NameScore, CompoundSurnameSplitsTheName) {
    const SancaiTable table({SancaiRow{"木土水", "引", "凶", "说明"}});
    EXPECT_EQ(scoreNameValue("上官昂", 2, table), 36);
    EXPECT_EQ(scoreNameValue("上官昂", table), 36);  // 上官 is in the compound-surname table
    // With the surname given as 上 the name is 上 + 官昂, as the user said.
    EXPECT_NE(scoreNameValue("上官昂", 1, table), 36);
}

TEST(NameScore, ScoresStayWithinTheDeductionBounds) {
    // At most 19+17+13 off a two-character name (outer grid not counted), 19+17+13+17 otherwise.
    const SancaiTable empty;
    for (int slot = 0; slot < static_cast<int>(charSlotCount()); slot += 7) {
        const std::string ch = charOfSlot(slot);
        const int two = scoreNameValue("王" + ch, empty);
        EXPECT_GE(two, 22) << ch;
        EXPECT_LE(two, 100) << ch;
        const int three = scoreNameValue("王" + ch + ch, empty);
        EXPECT_GE(three, 5) << ch;
        EXPECT_LE(three, 100) << ch;
    }
}

TEST(NameScore, Tags) {
    EXPECT_EQ(scoreTag(88), "【 88分】");
    EXPECT_EQ(scoreTag(100), "【100分】");
    EXPECT_EQ(scoreTag(5), "【 5分】");
    EXPECT_EQ(scoreTag("100"), "【100分】");
}

}  // namespace
}  // namespace nwb
