#include "generation/element_pools.h"

#include <gtest/gtest.h>

#include "generation/given_pair.h"
#include "knowledge/text.h"
#include "tests/generation/scripted_random.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::ScriptedRandom;

TEST(DistributeByElement, PlacesEachCharacterOncePerCallAndAppendsAgainOnTheNext) {
    ElementPools pools;
    // Repeats, ASCII, full-width forms and characters of every element, in one text.
    const std::string text = "林森林a明" + toFullWidth("B7") + "金江一钱火金山河炎";
    distributeByElement(text, pools);
    const std::pair<Element, const char*> once[] = {
        {Element::Metal, "金钱"},  {Element::Wood, "林森"},  {Element::Water, "江河"},
        {Element::Fire, "明火炎"}, {Element::Earth, "一山"},
    };
    for (const auto& [element, expected] : once) EXPECT_EQ(pools.pool(element), std::string(expected));

    distributeByElement(text, pools);  // nothing clears the pools: a second call appends again
    for (const auto& [element, expected] : once)
        EXPECT_EQ(pools.pool(element), std::string(expected) + std::string(expected));
    EXPECT_EQ(pools.pool(Element::None), "");
}

TEST(DistributeByElement, SplitsIntoCharactersAndSkipsCharactersWithoutElement) {
    ElementPools pools;
    // Characters of any length are read whole (𬌗, outside GBK, is four bytes); a byte that starts
    // no character is skipped.
    distributeByElement("a林\xB0𬌗", pools);
    EXPECT_EQ(pools.pool(Element::Wood), "林𬌗");
    distributeByElement("，。！xyz", pools);
    for (Element e : {Element::Metal, Element::Water, Element::Fire, Element::Earth})
        EXPECT_EQ(pools.pool(e), "");
}

TEST(PickGivenPair, FollowsTheRestrictionTable) {
    // Element pools whose second characters tell which pool a draw used (a scripted 2 picks the 2nd).
    ElementPools pools;
    distributeByElement(std::string("金钱林森江河明炎土山"), pools);
    const std::string genderPool = std::string("甲乙丙丁戊己庚辛");  // 2nd character 乙
    const std::optional<Element> any, metal = Element::Metal, water = Element::Water;
    const std::optional<Element> none = Element::None;
    struct Case {
        std::optional<Element> first, second;
        const char* expected;
    } cases[] = {
        {metal, water, "钱河"}, {metal, any, "钱乙"},  {any, water, "乙河"},
        {any, any, "乙乙"},     {none, water, "乙河"},  // "no element" draws from the gender pool
        {metal, none, "钱乙"},
    };
    for (const auto& c : cases) {
        ScriptedRandom random({2, 2});
        EXPECT_EQ(pickGivenPair(genderPool, c.first, c.second, pools, random), std::string(c.expected))
            << c.expected;
        EXPECT_TRUE(random.exhausted()) << "one draw per character";
    }
}

TEST(PickGivenPair, ReadsTheElementPoolsAtTheDrawAndGivesEmptyForAShortOne) {
    ElementPools pools;
    const std::string genderPool = std::string("甲乙丙丁");
    ScriptedRandom random({2});
    // The metal pool is empty: no number is drawn for it and the first character is missing.
    EXPECT_EQ(pickGivenPair(genderPool, Element::Metal, {}, pools, random), std::string("乙"));
    EXPECT_TRUE(random.exhausted());
    pools.append(Element::Metal, std::string("金"));
    pools.append(Element::Metal, std::string("钱"));
    random.push(2);  // n = 2: position 3, the second character
    random.push(1);  // position 11, past the end of a two-character pool
    EXPECT_EQ(pickGivenPair(genderPool, Element::Metal, Element::Metal, pools, random), std::string("钱"));
    EXPECT_EQ(random.bounds(), (std::vector<int>{4, 2, 2}));
}

}  // namespace
}  // namespace nwb
