// The compound-surname table, read once from the compiled-in data file.
#include "knowledge/compound_surnames.h"

#include <set>
#include <sstream>
#include <string>

#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

std::set<std::string, std::less<>> loadCompoundSurnames() {
    std::set<std::string, std::less<>> table;
    std::istringstream in{std::string(compoundSurnamesTxt())};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string gbk = utf8ToGbkLossy(line);
        if (gbk.size() == 4) table.insert(gbk);
    }
    return table;
}

}  // namespace

bool isCompoundSurname(std::string_view surnameGbk) {
    static const std::set<std::string, std::less<>> table = loadCompoundSurnames();
    return surnameGbk.size() == 4 && table.contains(surnameGbk);
}

}  // namespace nwb
