#include "generation/character_pools.h"

#include <gtest/gtest.h>

#include <set>

#include "knowledge/char_tables.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

std::vector<std::string> charactersOf(const std::string& pool) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i + 1 < pool.size(); i += 2) characters.push_back(pool.substr(i, 2));
    return characters;
}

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
    // 琤 is the one character outside GB2312: it is in GBK and in the character table, and it
    // stands at 993 of the boys' pool, beyond every draw.
    const std::string gbkOnly = gbk("琤");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.pool.size(), 2 * c.size);
        EXPECT_EQ(c.pool.substr(0, 20), gbk(c.firstTen));
        EXPECT_EQ(c.pool.substr(c.pool.size() - 20), gbk(c.lastTen));
        const auto characters = charactersOf(c.pool);
        EXPECT_EQ(std::set<std::string>(characters.begin(), characters.end()).size(), c.size) << "a repeat";
        for (const auto& ch : characters) {
            if (ch == gbkOnly) continue;
            EXPECT_TRUE(isHanzi(ch)) << gbkToUtf8(ch);
            EXPECT_NE(elementOfChar(ch), "") << gbkToUtf8(ch);
        }
    }
    EXPECT_EQ(elementOfChar(gbkOnly), gbk("金"));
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
