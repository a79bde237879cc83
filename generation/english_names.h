// English given names with their Chinese rendering, origin and meaning, one table per gender.
// Pure; safe from any thread (the built-in tables are read once, on first use).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generation/character_pools.h"
#include "knowledge/result.h"

namespace nwb {

// One English name with its four fields.
struct EnglishName {
    std::string name;     // the Latin name, "Aaron"
    std::string chinese;  // its Chinese rendering, "艾伦"
    std::string origin;   // the language it comes from, "希伯来"
    std::string meaning;  // what it means, "巍然的高山；受神启示的。"
    bool operator==(const EnglishName&) const = default;
};

// The entries of a table file (UTF-8): a header line "name<TAB>transliteration<TAB>origin<TAB>
// meaning", then one entry per line in the table's order. Fails, naming the line, when a line has
// not four fields or is not well-formed UTF-8.
Result<std::vector<EnglishName>> parseEnglishNames(std::string_view tsv);

// The table built into the program (data/english_names), in alphabetical order of the Latin
// names: 499 boys' entries, 390 girls'.
const std::vector<EnglishName>& englishNames(Gender gender);

}  // namespace nwb
