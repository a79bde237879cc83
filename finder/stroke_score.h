// A name's score worked out from its characters' stroke counts, grid by grid, with the points each
// grid and the three-talent verdict cost: the scoring engine's rules, in a form the finder can run
// a million times without building a name text.
#pragma once

#include <array>
#include <span>

#include "evaluation/sancai.h"
#include "knowledge/element.h"
#include "knowledge/luck_class.h"

namespace nwb {

enum class Grid { Heaven, Person, Earth, Total, Outer };
inline constexpr std::array<Grid, 5> kGridsInOrder = {Grid::Heaven, Grid::Person, Grid::Earth, Grid::Total,
                                                      Grid::Outer};

struct GridCost {
    Grid grid;
    int number = 0;                    // the grid number
    LuckClass luck = LuckClass::None;  // its luck class
    int points = 0;                    // points it takes off the score
    bool counted = true;  // false for the heaven grid and for the outer grid of a two-character name
};

struct ScoreBreakdown {
    std::array<GridCost, 5> grids{};   // heaven, person, earth, total, outer
    std::array<Element, 3> talents{};  // heaven, person and earth talent elements
    SancaiVerdict verdict = SancaiVerdict::None;
    int verdictPoints = 0;
    int score = 0;  // 100 minus every grid's points and the verdict's points
};

// The breakdown of a full name given as the Kangxi stroke counts of its 2, 3 or 4 characters, read
// exactly as the scoring engine reads a name of 4, 6 or 8 bytes (three characters are always one
// surname character and two given ones). Any other count gives the engine's score for an
// unsupported length (34) with every grid 大凶. Allocation-free; safe from any thread.
ScoreBreakdown scoreBreakdown(std::span<const int> strokes, const SancaiTable& sancai);

inline int scoreFromStrokes(std::span<const int> strokes, const SancaiTable& sancai) {
    return scoreBreakdown(strokes, sancai).score;
}

// The grid's Chinese name in GBK (天格 …).
const std::string& gridName(Grid grid);

}  // namespace nwb
