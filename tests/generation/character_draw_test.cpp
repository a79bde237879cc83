#include "generation/character_draw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "generation/character_pools.h"
#include "tests/generation/scripted_random.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;
using test::ScriptedRandom;

// The 1-based character index of a drawn character in its pool (0 for "").
std::size_t indexIn(const std::string& pool, const std::string& character) {
    if (character.empty()) return 0;
    for (std::size_t i = 0; i + 1 < pool.size(); i += 2) {
        if (pool.compare(i, 2, character) == 0) return i / 2 + 1;
    }
    ADD_FAILURE() << "not in the pool";
    return 0;
}

TEST(DrawCharacter, EveryNumberReachesExactlyTheStatedRange) {
    const auto& pools = CharacterPools::builtIn();
    const std::pair<const std::string*, std::size_t> cases[] = {{&pools.female, 213}, {&pools.male, 503}};
    for (const auto& [pool, last] : cases) {
        const int n = static_cast<int>(pool->size() / 2);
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

TEST(DrawCharacter, PositionsPastTheEndGiveTheEmptyText) {
    const std::string pool = gbk("甲乙丙");  // n = 3
    const std::pair<int, const char*> cases[] = {{1, ""}, {2, "乙"}, {3, ""}};
    for (const auto& [r, expected] : cases) {
        ScriptedRandom random({r});
        EXPECT_EQ(drawCharacter(pool, random), gbk(expected)) << r;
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
