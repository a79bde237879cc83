// The compound-surname table, read once from the compiled-in data file.
#include "knowledge/compound_surnames.h"

#include <string>
#include <unordered_set>

#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// Hashed with heterogeneous look-up, so a view is looked up without making a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using SurnameSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

SurnameSet loadCompoundSurnames() {
    SurnameSet table;
    for (std::string_view line : dataLines(compoundSurnamesTxt())) {
        if (charCount(line) == 2) table.emplace(line);
    }
    return table;
}

}  // namespace

bool isCompoundSurname(std::string_view surname) {
    static const SurnameSet table = loadCompoundSurnames();
    return table.contains(surname);  // the table holds two-character surnames only
}

}  // namespace nwb
