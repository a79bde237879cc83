// The compound-surname table, read once from the compiled-in data file.
#include "knowledge/compound_surnames.h"

#include <set>
#include <string>

#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

std::set<std::string, std::less<>> loadCompoundSurnames() {
    std::set<std::string, std::less<>> table;
    for (std::string_view line : dataLines(compoundSurnamesTxt())) {
        if (charCount(line) == 2) table.emplace(line);
    }
    return table;
}

}  // namespace

bool isCompoundSurname(std::string_view surname) {
    static const std::set<std::string, std::less<>> table = loadCompoundSurnames();
    return charCount(surname) == 2 && table.contains(surname);
}

}  // namespace nwb
