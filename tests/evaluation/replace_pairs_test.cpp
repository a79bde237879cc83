#include "evaluation/replace_pairs.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

TEST(ReplacePairs, AppliesPairsInOrderIgnoringAsciiCase) {
    const ReplacePair pairs[] = {{"<BR>", "\r\n"}, {"", "never"}, {"a", "b"}, {"b", "c"}};
    EXPECT_EQ(replacePairs("x<br>y<Br>A", pairs), "x\r\ny\r\nc");
}

TEST(ReplacePairs, NeverSplitsATwoByteCharacter) {
    // 乙 is 0xD2D2; the text 啊乙 (0xB0A1 0xD2D2) holds the bytes D2 D2 only inside 乙, and the text
    // 0xB0D2 0xD2xx holds "D2D2" across two characters, which must not match.
    std::string across = "\xB0\xD2\xD2\xA1";
    const std::string yi = gbk("乙");
    const ReplacePair pairs[] = {{yi, "Y"}};
    EXPECT_EQ(replacePairs(across, pairs), across);
    EXPECT_EQ(replacePairs(gbk("啊乙"), pairs), gbk("啊") + "Y");
    // A trail byte that looks like a letter is not case-folded: 0x8141 is not 0x8161.
    const ReplacePair letter[] = {{"\x81\x61", "!"}};
    EXPECT_EQ(replacePairs("\x81\x41", letter), "\x81\x41");
}

TEST(ReplacePairs, OnlyTheFirstFivePairsApply) {
    const ReplacePair pairs[] = {{"1", "2"}, {"2", "3"}, {"3", "4"}, {"4", "5"}, {"5", "6"}, {"6", "7"}};
    EXPECT_EQ(replacePairs("1", pairs), "6");
}

}  // namespace
}  // namespace nwb
