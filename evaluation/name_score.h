// A full name's score from its text: the scoring engine (stroke_score.h) on its stroke counts.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "evaluation/score_tag.h"

namespace nwb {

// Score of a full name (surname + given name), 5 to 100: 100 minus the deductions of the
// person, earth and total grids' luck classes, of the outer grid (except for a name of one surname
// and one given character), and of the three-talent verdict (吉 0, 平 2, 凶 29, no row 0). The
// name splits as gridNumbers (five_grids.h) splits it: by the given surname length when it fits,
// else by its shape. A name that is not two to four characters scores 34 (every grid 大凶). Safe from any
// thread.
int scoreNameValue(std::string_view name, const SancaiTable& sancai);
int scoreNameValue(std::string_view name, int surnameLength, const SancaiTable& sancai);

// The same scores as decimal text.
std::string scoreName(std::string_view name, const SancaiTable& sancai);
std::string scoreName(std::string_view name, int surnameLength, const SancaiTable& sancai);

}  // namespace nwb
