// A full name's score: the scoring engine (stroke_score.h) on its characters' stroke counts.
// Every function is pure and safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "evaluation/score_tag.h"
#include "knowledge/full_name.h"

namespace nwb {

// Score of a full name, 5 to 100: 100 minus the deductions of the person, earth and total grids'
// luck classes, of the outer grid (except for a name of one surname and one given character), and
// of the three-talent verdict (吉 0, 平 2, 凶 29, no row 0), the surname and given name split as
// the FullName says.
int scoreNameValue(const FullName& name, const SancaiTable& sancai);

// The score of a text, read as FullName::fromText(text, surnameLength) reads it (the surname's
// length when it is known and fits, else the name's shape). A text that is no full name scores as
// the engine scores an unsupported name: 34, every grid 大凶.
int scoreNameValue(std::string_view name, const SancaiTable& sancai);
int scoreNameValue(std::string_view name, int surnameLength, const SancaiTable& sancai);

// The same scores as decimal text.
std::string scoreName(std::string_view name, const SancaiTable& sancai);
std::string scoreName(std::string_view name, int surnameLength, const SancaiTable& sancai);

}  // namespace nwb
