// The one scoring engine: a full name's score from its five grids, their luck classes and the
// three-talent verdict.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "evaluation/score_tag.h"

namespace nwb {

// Score of a full GBK name (surname + given name), 5 to 100: 100 minus the deductions of the
// person, earth and total grids' luck classes, of the outer grid (except for a 4-byte name), and of
// the three-talent verdict (吉 0, 平 2, 凶 29, no row 0). A name of unsupported length has empty
// grids, each classed 大凶, and scores 34. Allocation-free; safe from any thread.
int scoreNameValue(std::string_view name, const SancaiTable& sancai);

// The same score as decimal text.
std::string scoreName(std::string_view name, const SancaiTable& sancai);

}  // namespace nwb
