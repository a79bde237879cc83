// Grid by grid: the engine's deduction table applied to stroke counts.
#include "finder/stroke_score.h"

#include "evaluation/five_grids.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_literal.h"

namespace nwb {
namespace {

// Points taken off by luck class, indexed by LuckClass (None, 大吉, 吉, 半吉, 凶, 大凶), the
// scoring engine's table; a test holds the two equal over whole pools.
using DeductionRow = std::array<int, 6>;
constexpr DeductionRow kPersonPoints = {0, 0, 0, 1, 12, 19};
constexpr DeductionRow kEarthPoints = {0, 0, 0, 1, 12, 17};
constexpr DeductionRow kTotalPoints = {0, 0, 0, 1, 11, 13};
constexpr DeductionRow kOuterPoints = {0, 0, 0, 1, 12, 17};
constexpr std::array<int, 4> kVerdictPoints = {0, 0, 2, 29};  // no row, 吉, 平, 凶

}  // namespace

ScoreBreakdown scoreBreakdown(std::span<const int> k, const SancaiTable& sancai) {
    ScoreBreakdown b;
    int heaven = 0, person = 0, earth = 0, total = 0, outer = 0;
    bool valid = true;
    switch (k.size()) {
        case 2:
            heaven = k[0] + 1, earth = k[1] + 1, outer = 2, total = person = k[0] + k[1];
            break;
        case 3:
            heaven = k[0] + 1, earth = k[1] + k[2], outer = k[2] + 1, total = k[0] + k[1] + k[2],
            person = k[0] + k[1];
            break;
        case 4:
            heaven = k[0] + k[1], earth = k[2] + k[3], outer = k[0] + k[3], total = k[0] + k[1] + k[2] + k[3],
            person = k[1] + k[2];
            break;
        default:
            valid = false;
    }
    auto cost = [&](Grid grid, int number, const DeductionRow* row) {
        GridCost c{grid, number, valid ? luckClassOfNumber(number) : LuckClass::Worst, 0, row != nullptr};
        if (row) c.points = (*row)[static_cast<int>(c.luck)];
        return c;
    };
    b.grids = {cost(Grid::Heaven, heaven, nullptr), cost(Grid::Person, person, &kPersonPoints),
               cost(Grid::Earth, earth, &kEarthPoints), cost(Grid::Total, total, &kTotalPoints),
               cost(Grid::Outer, outer, k.size() == 2 ? nullptr : &kOuterPoints)};
    if (valid) {
        b.talents = {elementCodeOfNumber(gridDigit(heaven)), elementCodeOfNumber(gridDigit(person)),
                     elementCodeOfNumber(gridDigit(earth))};
        b.verdict = sancai.verdictOf(b.talents[0], b.talents[1], b.talents[2]);
        b.verdictPoints = kVerdictPoints[static_cast<int>(b.verdict)];
    }
    b.score = 100 - b.verdictPoints;
    for (const GridCost& c : b.grids) b.score -= c.points;
    return b;
}

const std::string& gridName(Grid grid) {
    switch (grid) {
        case Grid::Heaven:
            return "天格"_gbk;
        case Grid::Person:
            return "人格"_gbk;
        case Grid::Earth:
            return "地格"_gbk;
        case Grid::Total:
            return "总格"_gbk;
        case Grid::Outer:
            break;
    }
    return "外格"_gbk;
}

}  // namespace nwb
