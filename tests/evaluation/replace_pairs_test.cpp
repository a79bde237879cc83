#include "evaluation/replace_pairs.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(ReplacePairs, AppliesPairsInOrderIgnoringAsciiCase) {
    const ReplacePair pairs[] = {{"<BR>", "\r\n"}, {"", "never"}, {"a", "b"}, {"b", "c"}};
    EXPECT_EQ(replacePairs("x<br>y<Br>A", pairs), "x\r\ny\r\nc");
}

TEST(ReplacePairs, ComparesWholeCharacters) {
    struct Case {
        const char* text;
        const char* find;
        const char* expected;
    };
    const Case cases[] = {
        {"啊乙", "乙", "啊Y"},
        {"龚䶮䶮", "䶮", "龚YY"},  // 䶮 is outside GBK
        {"𬌗a", "𬌗A", "Y"},   // four bytes, then a letter of either case
        // The last two bytes of 乙 (E4 B9 99), a find that is no whole character, never match inside it.
        {"乙", "\xB9\x99", "乙"},
    };
    for (const Case& c : cases) {
        const ReplacePair pairs[] = {{c.find, "Y"}};
        EXPECT_EQ(replacePairs(c.text, pairs), c.expected) << c.text;
    }
}

TEST(ReplacePairs, OnlyTheFirstFivePairsApply) {
    const ReplacePair pairs[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}, {"5", "6"}, {"6", "7"}};
    EXPECT_EQ(replacePairs("1", pairs), "6");
}

}  // namespace
}  // namespace nwb
