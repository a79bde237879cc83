#include "evaluation/five_grids.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

struct GridCase {
    const char* name;
    FiveGrids grids;  // heaven, earth, outer, total, person
};

TEST(FiveGrids, ByNameLength) {
    const GridCase cases[] = {
        {"王小明", {"5", "11", "9", "15", "7"}},
        {"王明", {"5", "9", "2", "12", "12"}},
        {"欧阳小明", {"32", "11", "23", "43", "20"}},
        {"欧阳修", {"16", "27", "11", "42", "32"}},  // always one surname character in six bytes
        {"王", {}},
        {"欧阳小明明", {}},
    };
    for (const auto& c : cases) {
        FiveGrids g = fiveGrids(gbk(c.name));
        EXPECT_EQ(g.heaven, c.grids.heaven) << c.name;
        EXPECT_EQ(g.earth, c.grids.earth) << c.name;
        EXPECT_EQ(g.outer, c.grids.outer) << c.name;
        EXPECT_EQ(g.total, c.grids.total) << c.name;
        EXPECT_EQ(g.person, c.grids.person) << c.name;
    }
}

TEST(FiveGrids, DigitsInHeavenPersonEarthTotalOuterOrder) {
    using Digits = std::array<std::string, 5>;
    EXPECT_EQ(gridDigits(fiveGrids(gbk("王小明"))), (Digits{"5", "7", "1", "5", "9"}));
    EXPECT_EQ(gridDigits(fiveGrids(gbk("欧阳修"))), (Digits{"6", "2", "7", "2", "1"}));
    EXPECT_EQ(gridDigits(FiveGrids{"10", "20", "", "11", "3"}), (Digits{"10", "3", "10", "1", ""}));
    EXPECT_EQ(gridDigits(FiveGrids{}), (Digits{"", "", "", "", ""}));
}

}  // namespace
}  // namespace nwb
