// The rows of a seed text (tab-separated, one header line) that fills a new local database.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

using SeedRow = std::vector<std::string_view>;

// The rows after the header line, each split at tabs; lines end at LF or CR LF, blank lines are
// skipped. Fails, naming the line, when a row has not exactly `fieldCount` fields: the seed texts
// are built into the program, so such a row is a fault of the build, never something to skip.
Result<std::vector<SeedRow>> parseSeedRows(std::string_view tsv, std::size_t fieldCount);

}  // namespace nwb
