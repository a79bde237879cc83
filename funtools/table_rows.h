// Reading the fun tools' small data tables: UTF-8 text files, tab-separated.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nwb {

using TableRow = std::vector<std::string>;  // UTF-8 fields

// The rows of a tab-separated UTF-8 text after its header line, each field kept as it is.
// Lines end at LF or CR LF; blank lines and lines starting
// with "#" are skipped. A row with fewer than `minFields` fields is skipped too: the files are
// built into the program and checked by the tests, so this only guards against a stray line.
std::vector<TableRow> tableRows(std::string_view tsv, std::size_t minFields);

// The non-blank lines of a UTF-8 text that do not start with "#".
std::vector<std::string> textLines(std::string_view text);

}  // namespace nwb
