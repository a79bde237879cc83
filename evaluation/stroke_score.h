// The one scoring engine: a name's five grids, the luck class and cost of each, the three-talent
// verdict and the score, worked out from its characters' stroke counts. The name texts are scored
// through it (name_score.h), and the finder runs it a million times without building any text.
#pragma once

#include <array>
#include <span>
#include <string>

#include "evaluation/five_grids.h"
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

// The grids of a name given as the name-study stroke counts of its characters, the first
// `surnameLength` (1 or 2) of them the surname and the one or two after it the given name:
//   heaven  the surname's strokes when it has two characters, else its strokes + 1
//   person  the last surname character + the first given character
//   earth   the given name's strokes when it has two characters, else its strokes + 1
//   total   every character
//   outer   (first surname character of a two-character surname, else 1)
//           + (last given character of a two-character given name, else 1)
// so 欧阳修 (15 17 10, surname 2) gives heaven 32, person 27, earth 11, total 42, outer 16. Any other
// shape (a count outside 2..4, a given name of 0 or 3 characters) is not valid.
GridNumbers gridNumbersOf(std::span<const int> strokes, int surnameLength);

// The breakdown of such a name. Person, earth and total always count; the outer grid counts except
// for a name of one surname and one given character (its outer grid is always 2). A name of any
// other shape gets the engine's score for an unsupported name (34), every grid classed 大凶.
// Allocation-free; safe from any thread.
ScoreBreakdown scoreBreakdown(std::span<const int> strokes, int surnameLength, const SancaiTable& sancai);

inline int scoreFromStrokes(std::span<const int> strokes, int surnameLength, const SancaiTable& sancai) {
    return scoreBreakdown(strokes, surnameLength, sancai).score;
}

// The grid's Chinese name (天格 …).
const std::string& gridName(Grid grid);

}  // namespace nwb
