// Scoring a name by deductions from 100.
#include "evaluation/name_score.h"

#include <array>
#include <cstdlib>

#include "evaluation/five_grids.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"

namespace nwb {
namespace {

// Points taken off by luck class, indexed by LuckClass: None, 大吉, 吉, 半吉, 凶, 大凶.
using DeductionRow = std::array<int, 6>;
constexpr DeductionRow kPersonDeduction = {0, 0, 0, 1, 12, 19};
constexpr DeductionRow kEarthDeduction = {0, 0, 0, 1, 12, 17};
constexpr DeductionRow kTotalDeduction = {0, 0, 0, 1, 11, 13};
constexpr DeductionRow kOuterDeduction = {0, 0, 0, 1, 12, 17};

// Points taken off by three-talent verdict: no row, 吉, 平, 凶.
constexpr std::array<int, 4> kSancaiDeduction = {0, 0, 2, 29};

// The score of a name whose grids are all empty: each empty grid is classed 大凶.
constexpr int kUnsupportedLengthScore = 100 - (19 + 17 + 13 + 17);

int deduction(const DeductionRow& row, int gridNumber) {
    return row[static_cast<int>(luckClassOfNumber(gridNumber))];
}

}  // namespace

int scoreNameValue(std::string_view name, const SancaiTable& sancai) {
    GridNumbers g = gridNumbers(name);
    if (!g.valid) return kUnsupportedLengthScore;
    int taken = deduction(kPersonDeduction, g.person) + deduction(kEarthDeduction, g.earth) +
                deduction(kTotalDeduction, g.total);
    // A two-character name's outer grid is always 2 and does not count.
    if (name.size() != 4) taken += deduction(kOuterDeduction, g.outer);
    SancaiVerdict verdict =
        sancai.verdictOf(elementCodeOfNumber(gridDigit(g.heaven)), elementCodeOfNumber(gridDigit(g.person)),
                         elementCodeOfNumber(gridDigit(g.earth)));
    taken += kSancaiDeduction[static_cast<int>(verdict)];
    return 100 - taken;
}

std::string scoreName(std::string_view name, const SancaiTable& sancai) {
    return std::to_string(scoreNameValue(name, sancai));
}

}  // namespace nwb
