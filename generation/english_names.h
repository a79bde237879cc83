// English given names with their Chinese rendering, origin and meaning, one table per gender.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generation/character_pools.h"
#include "knowledge/result.h"

namespace nwb {

// The entries of a table file (UTF-8): a header line "name<TAB>transliteration<TAB>origin<TAB>
// meaning", then one entry per line in the table's order. Each entry is its four fields run
// together without separators ("Aaron艾伦希伯来巍然的高山；受神启示的。"), as GBK. Fails, naming the
// line, when a line has not four fields or cannot be held in GBK.
Result<std::vector<std::string>> parseEnglishNames(std::string_view tsv);

// The table built into the program (data/english_names), in alphabetical order of the Latin
// names: 499 boys' entries, 390 girls'.
const std::vector<std::string>& englishNames(Gender gender);

}  // namespace nwb
