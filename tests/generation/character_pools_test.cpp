#include "generation/character_pools.h"

#include <gtest/gtest.h>

#include <set>

#include "knowledge/char_tables.h"
#include "knowledge/text.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

struct PoolCase {
    const char* name;
    const std::string& pool;
    std::size_t size;
    const char* firstTen;
    const char* lastTen;
};

TEST(CharacterPools, SizesEndsAndCharacters) {
    const auto& pools = CharacterPools::builtIn();
    const PoolCase cases[] = {
        {"female", pools.female, 416, "爱傲白柏半宝贝蓓碧璧", "冉楚艾鸾芩漫淇绵苗草"},
        {"male", pools.male, 995, "安邦海翰航豪浩恒弘宏", "畅仔尧帅笔唱琤程岑迪"},
    };
    // 琤 is the one character outside GB2312: it is in the character table, and it stands at 993
    // of the boys' pool, beyond every draw.
    const std::string outsideGb2312 = "琤";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto characters = splitChars(c.pool);
        ASSERT_EQ(characters.size(), c.size);
        EXPECT_EQ(leadingChars(c.pool, 10), c.firstTen);
        EXPECT_EQ(afterLeadingChars(c.pool, c.size - 10), c.lastTen);
        EXPECT_EQ(std::set<std::string_view>(characters.begin(), characters.end()).size(), c.size)
            << "a repeat";
        for (std::string_view ch : characters) {
            if (ch == outsideGb2312) continue;
            EXPECT_TRUE(isHanzi(ch)) << ch;
            EXPECT_NE(elementOfChar(ch), "") << ch;
        }
    }
    EXPECT_EQ(elementOfChar(outsideGb2312), "金");
    EXPECT_EQ(&pools.of(Gender::Male), &pools.male);
    EXPECT_EQ(&pools.of(Gender::Female), &pools.female);
}

TEST(CharacterPools, JoiningAFileDropsCommentsAndLineBreaks) {
    EXPECT_EQ(joinPoolFile("# 说明 一\n#二\n爱傲 白\r\n\t柏\n\n# 中间\n半"), "爱傲白柏半");
    EXPECT_EQ(joinPoolFile(""), "");
    EXPECT_EQ(joinPoolFile("宝#贝"), "宝#贝");  // only a line that starts with # is a comment
}

}  // namespace
}  // namespace nwb
