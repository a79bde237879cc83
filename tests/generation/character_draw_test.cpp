#include "generation/character_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "generation/character_pools.h"
#include "knowledge/text.h"
#include "tests/generation/scripted_random.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::ScriptedRandom;

// The 1-based character index of a drawn character in its pool (0 for "").
std::size_t indexIn(const std::string& pool, const std::string& character) {
    if (character.empty()) return 0;
    const auto characters = splitChars(pool);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == character) return i + 1;
    }
    ADD_FAILURE() << "not in the pool";
    return 0;
}

TEST(DrawCharacter, EveryNumberReachesExactlyTheStatedRange) {
    const auto& pools = CharacterPools::builtIn();
    const std::pair<const std::string*, std::size_t> cases[] = {{&pools.female, 213}, {&pools.male, 503}};
    for (const auto& [pool, last] : cases) {
        const int n = static_cast<int>(charCount(*pool));
        std::map<std::size_t, int> hits;  // character index -> how many numbers give it
        for (int r = 1; r <= n; ++r) {
            ScriptedRandom random({r});
            std::string drawn = drawCharacter(*pool, random);
            ASSERT_EQ(random.bounds(), std::vector<int>{n});
            hits[indexIn(*pool, drawn)]++;
        }
        EXPECT_EQ(hits.begin()->first, 2u) << "the first character is never drawn";
        EXPECT_EQ(hits.rbegin()->first, last);
        EXPECT_EQ(hits.size(), last - 1) << "every character from 2 to the last can come out";
        EXPECT_EQ(hits[2], 1);
        EXPECT_EQ(hits[6], 2);  // in both the even and the odd range
        EXPECT_EQ(hits[last], 1);
    }
}

// Positions count characters, whatever their length in bytes: 䶮 and 𬌗 (outside GBK, 3 and 4
// bytes) are one character each.
TEST(DrawCharacter, PositionsCountCharactersAndPastTheEndGiveTheEmptyText) {
    struct Case {
        const char* pool;
        int r;
        const char* expected;
    };
    const Case cases[] = {
        {"甲乙丙", 1, ""},
        {"甲乙丙", 2, "乙"},
        {"甲乙丙", 3, ""},  // n = 3
        {"甲䶮𬌗丙丁戊", 2, "䶮"},
        {"甲䶮𬌗丙丁戊", 4, "𬌗"},
        {"甲䶮𬌗丙丁戊", 1, "戊"},
    };
    for (const Case& c : cases) {
        ScriptedRandom random({c.r});
        EXPECT_EQ(drawCharacter(c.pool, random), c.expected) << c.pool << " " << c.r;
        EXPECT_EQ(random.bounds(), std::vector<int>{static_cast<int>(charCount(c.pool))});
    }
    ScriptedRandom none;
    EXPECT_EQ(drawCharacter("", none), "");
    EXPECT_TRUE(none.bounds().empty()) << "an empty pool draws no number";
}

TEST(DrawCharacter, SeededDrawsRepeatForTheSameSeedAndStayInRange) {
    const auto& female = CharacterPools::builtIn().female;
    auto run = [&](std::uint64_t seed) {
        SeededRandomSource random(seed);
        std::vector<std::string> drawn;
        for (int i = 0; i < 3000; ++i) drawn.push_back(drawCharacter(female, random));
        return drawn;
    };
    const auto first = run(42);
    EXPECT_EQ(first, run(42));
    EXPECT_NE(first, run(43));
    std::set<std::size_t> indices;
    for (const auto& ch : first) indices.insert(indexIn(female, ch));
    EXPECT_EQ(*indices.begin(), 2u);
    EXPECT_EQ(*indices.rbegin(), 213u);
    EXPECT_EQ(indices.size(), 212u) << "3000 draws reach every one of the 212 drawable characters";
}

TEST(SeededRandomSource, StaysWithinOneToN) {
    SeededRandomSource random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int value = random.uniform(5);
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 5);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.uniform(1), 1);
}

}  // namespace
}  // namespace nwb
