#include "evaluation/score_tag.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(ScoreTag, EveryScoreReadsBackFromItsText) {
    for (int score = 0; score <= 100; ++score) {
        const std::string text = ScoreTag(score).text();
        ASSERT_EQ(ScoreTag::parse(text), ScoreTag(score)) << text;
        EXPECT_EQ(ScoreTag(score).shownScore(), (score < 100 ? " " : "") + std::to_string(score));
    }
}

TEST(ScoreTag, ParseTakesOnlyATagAtTheStart) {
    struct Case {
        const char* text;
        int score;  // -1: not a tag
    };
    const Case cases[] = {
        {"【 5分】", 5},     {"【 88分】", 88}, {"【100分】", 100}, {"【88分】", 88}, {"【 88分】王", 88},
        {"王【 88分】", -1}, {"【 88】", -1},   {"【  88分】", -1}, {"【分】", -1},   {"【 1000分】", -1},
        {"【 8", -1},        {"", -1},          {"[ 88分]", -1},
    };
    for (const Case& c : cases) {
        const std::optional<ScoreTag> tag = ScoreTag::parse(c.text);
        if (c.score < 0) {
            EXPECT_FALSE(tag) << c.text;
        } else {
            ASSERT_TRUE(tag) << c.text;
            EXPECT_EQ(tag->score(), c.score) << c.text;
        }
    }
}

TEST(ScoreTag, AnEntrySplitsAtItsFirstBracket) {
    const std::string entry = "王小明【 5分】";
    TaggedName split = splitTaggedName(entry);
    EXPECT_EQ(split.name, "王小明");
    EXPECT_EQ(split.tag, ScoreTag(5));

    const std::string untagged = "王小明";  // the split views into its argument
    split = splitTaggedName(untagged);
    EXPECT_EQ(split.name, "王小明");
    EXPECT_FALSE(split.tag);

    const std::string typed = "王小明【abc";
    split = splitTaggedName(typed);
    EXPECT_EQ(split.name, "王小明");
    EXPECT_FALSE(split.tag);
}

TEST(ScoreTag, AScoreTextMustBeADecimalInteger) {
    EXPECT_EQ(scoreTag(std::string_view("7")), "【 7分】");
    EXPECT_EQ(scoreTag(std::string_view("")), "");
    EXPECT_EQ(scoreTag(std::string_view("88.5")), "");
    EXPECT_EQ(scoreTag(std::string_view("abc")), "");
}

}  // namespace
}  // namespace nwb
