// Splitting the seed texts into rows and fields.
#include "knowledge/seed_rows.h"

#include <string>

#include "knowledge/data_file.h"

namespace nwb {

Result<std::vector<SeedRow>> parseSeedRows(std::string_view tsv, std::size_t fieldCount) {
    std::vector<SeedRow> rows;
    for (DataRow& row : dataRows(tsv, {.header = true, .comments = false})) {
        if (row.fields.size() != fieldCount) {
            return Error{"line " + std::to_string(row.lineNumber) + " has " +
                         std::to_string(row.fields.size()) + " fields instead of " +
                         std::to_string(fieldCount)};
        }
        rows.push_back(std::move(row.fields));
    }
    return rows;
}

}  // namespace nwb
