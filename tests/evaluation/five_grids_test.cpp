#include "evaluation/five_grids.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

struct GridCase {
    const char* name;
    FiveGrids grids;  // heaven, earth, outer, total, person
};

TEST(FiveGrids, ByNameLength) {
    const GridCase cases[] = {
        {"王小明", {"5", "11", "9", "15", "7"}},
        {"王明", {"5", "9", "2", "12", "12"}},
        {"欧阳小明", {"32", "11", "23", "43", "20"}},
        {"欧阳修", {"32", "11", "16", "42", "27"}},  // a compound surname of the table and one given
        {"东方明", {"12", "9", "9", "20", "12"}},
        {"龚䶮", {"23", "21", "2", "42", "42"}},  // 䶮 (20 strokes) is outside GBK
        {"王", {}},
        {"欧阳小明明", {}},
    };
    for (const auto& c : cases) {
        FiveGrids g = fiveGrids(c.name);
        EXPECT_EQ(g.heaven, c.grids.heaven) << c.name;
        EXPECT_EQ(g.earth, c.grids.earth) << c.name;
        EXPECT_EQ(g.outer, c.grids.outer) << c.name;
        EXPECT_EQ(g.total, c.grids.total) << c.name;
        EXPECT_EQ(g.person, c.grids.person) << c.name;
    }
}

// Where the surname is known, it splits the name, whatever its shape.
TEST(FiveGrids, KnownSurnameLengthHolds) {
    const GridCase cases[] = {
        {"欧阳修", {"16", "27", "11", "42", "32"}},  // surname 欧, given name 阳修
        {"上官昂", {"11", "9", "4", "19", "16"}},    // surname 上官, given name 昂
    };
    const int surnameLengths[] = {1, 2};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        FiveGrids g = fiveGrids(cases[i].name, surnameLengths[i]);
        EXPECT_EQ(g.heaven, cases[i].grids.heaven) << cases[i].name;
        EXPECT_EQ(g.earth, cases[i].grids.earth) << cases[i].name;
        EXPECT_EQ(g.outer, cases[i].grids.outer) << cases[i].name;
        EXPECT_EQ(g.total, cases[i].grids.total) << cases[i].name;
        EXPECT_EQ(g.person, cases[i].grids.person) << cases[i].name;
    }
    // A surname that leaves no given character does not fit: the shape decides (王 + 明).
    EXPECT_EQ(gridNumbers("王明", 2).heaven, gridNumbers("王明").heaven);
}

TEST(FiveGrids, DigitsInHeavenPersonEarthTotalOuterOrder) {
    using Digits = std::array<std::string, 5>;
    EXPECT_EQ(gridDigits(fiveGrids("王小明")), (Digits{"5", "7", "1", "5", "9"}));
    EXPECT_EQ(gridDigits(fiveGrids("欧阳修")), (Digits{"2", "7", "1", "2", "6"}));
    EXPECT_EQ(gridDigits(FiveGrids{"10", "20", "", "11", "3"}), (Digits{"10", "3", "10", "1", ""}));
    EXPECT_EQ(gridDigits(FiveGrids{}), (Digits{"", "", "", "", ""}));
}

}  // namespace
}  // namespace nwb
