#include "knowledge/luck_class.h"

#include <gtest/gtest.h>

#include "knowledge/text.h"

namespace nwb {
namespace {

TEST(LuckClass, TextLookupsAsTheListsAreRead) {
    const std::pair<const char*, const char*> cases[] = {
        {"5", "大吉"},  {"1", "大吉"}, {"81", "大吉"}, {"7", "吉"},  {"17", "半吉"},
        {"34", "大凶"}, {"2", "大凶"}, {"4", "凶"},    {"45", ""},   {"47", ""},
        {"82", ""},     {"100", ""},   {"0", ""},      {"", "大凶"},
    };
    for (const auto& [number, luck] : cases) EXPECT_EQ(std::string(luckClassOf(number)), luck) << number;
}

TEST(LuckClass, NumberLookupAgreesWithTheTextLookup) {
    for (int n = 1; n <= 200; ++n) EXPECT_EQ(luckClassOfNumber(n), luckClassCodeOf(std::to_string(n))) << n;
    EXPECT_EQ(luckClassOfNumber(0), LuckClass::None);
}

}  // namespace
}  // namespace nwb
