// Grid by grid: the deduction table applied to stroke counts.
#include "evaluation/stroke_score.h"

#include "knowledge/char_tables.h"

namespace nwb {
namespace {

// Points taken off by luck class, indexed by LuckClass (None, 大吉, 吉, 半吉, 凶, 大凶).
using DeductionRow = std::array<int, 6>;
constexpr DeductionRow kPersonPoints = {0, 0, 0, 1, 12, 19};
constexpr DeductionRow kEarthPoints = {0, 0, 0, 1, 12, 17};
constexpr DeductionRow kTotalPoints = {0, 0, 0, 1, 11, 13};
constexpr DeductionRow kOuterPoints = {0, 0, 0, 1, 12, 17};
constexpr std::array<int, 4> kVerdictPoints = {0, 0, 2, 29};  // no row, 吉, 平, 凶

}  // namespace

GridNumbers gridNumbersOf(std::span<const int> k, int surnameLength) {
    const int count = static_cast<int>(k.size());
    const int givenLength = count - surnameLength;
    if (surnameLength < 1 || surnameLength > 2 || givenLength < 1 || givenLength > 2) return {};
    const int s = surnameLength;
    GridNumbers g;
    g.valid = true;
    g.heaven = s == 2 ? k[0] + k[1] : k[0] + 1;
    g.person = k[s - 1] + k[s];
    g.earth = givenLength == 2 ? k[s] + k[s + 1] : k[s] + 1;
    for (int strokes : k) g.total += strokes;
    g.outer = (s == 2 ? k[0] : 1) + (givenLength == 2 ? k[count - 1] : 1);
    return g;
}

ScoreBreakdown scoreBreakdown(std::span<const int> k, int surnameLength, const SancaiTable& sancai) {
    ScoreBreakdown b;
    const GridNumbers g = gridNumbersOf(k, surnameLength);
    const bool outerCounts = !(g.valid && k.size() == 2);
    auto cost = [&](Grid grid, int number, const DeductionRow* row) {
        GridCost c{grid, number, g.valid ? luckClassOfNumber(number) : LuckClass::Worst, 0, row != nullptr};
        if (row) c.points = (*row)[static_cast<int>(c.luck)];
        return c;
    };
    b.grids = {cost(Grid::Heaven, g.heaven, nullptr), cost(Grid::Person, g.person, &kPersonPoints),
               cost(Grid::Earth, g.earth, &kEarthPoints), cost(Grid::Total, g.total, &kTotalPoints),
               cost(Grid::Outer, g.outer, outerCounts ? &kOuterPoints : nullptr)};
    if (g.valid) {
        b.talents = {elementCodeOfNumber(gridDigit(g.heaven)), elementCodeOfNumber(gridDigit(g.person)),
                     elementCodeOfNumber(gridDigit(g.earth))};
        b.verdict = sancai.verdictOf(b.talents[0], b.talents[1], b.talents[2]);
        b.verdictPoints = kVerdictPoints[static_cast<int>(b.verdict)];
    }
    b.score = 100 - b.verdictPoints;
    for (const GridCost& c : b.grids) b.score -= c.points;
    return b;
}

const std::string& gridName(Grid grid) {
    // In the order of Grid.
    static const std::array<std::string, 5> names = {"天格", "人格", "地格", "总格", "外格"};
    return names[static_cast<std::size_t>(grid)];
}

}  // namespace nwb
