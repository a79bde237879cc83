// Splitting the seed texts into rows and fields.
#include "knowledge/seed_rows.h"

#include <string>

namespace nwb {

Result<std::vector<SeedRow>> parseSeedRows(std::string_view tsv, std::size_t fieldCount) {
    std::vector<SeedRow> rows;
    bool header = true;
    for (std::size_t lineNumber = 1; !tsv.empty(); ++lineNumber) {
        const std::size_t end = tsv.find('\n');
        std::string_view line = tsv.substr(0, end);
        tsv = end == std::string_view::npos ? std::string_view() : tsv.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        SeedRow fields;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        if (fields.size() != fieldCount) {
            return Error{"line " + std::to_string(lineNumber) + " has " + std::to_string(fields.size()) +
                         " fields instead of " + std::to_string(fieldCount)};
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

}  // namespace nwb
