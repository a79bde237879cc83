// Writing a list of names to an .xlsx workbook: one sheet, a title row, then the rows.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

// Writes `rows` under the column titles `titles` (all UTF-8) to `file`, cell A1 onwards: titles in
// row 1, the first row in row 2. With no rows nothing is written on the sheet, not even the
// titles. Cells are text cells with the text number format "@", so that numbers such as "081"
// stay as written; only in the columns listed in `numberColumns` (0 = column A) a cell holding a
// plain whole number ("95", "-3") is written as a number, so that a spreadsheet sorts and sums it.
// The workbook is written to a temporary file beside `file` and moved over it only when complete:
// on failure the error names the file and an existing file is unchanged.
Status writeNameWorkbook(const std::filesystem::path& file, const std::vector<std::string>& titles,
                         const std::vector<std::vector<std::string>>& rows,
                         const std::vector<std::size_t>& numberColumns = {});

}  // namespace nwb
