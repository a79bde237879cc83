// The finder's table as a file a spreadsheet program opens: an .xlsx workbook, or CSV in UTF-8
// with a byte-order mark.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "finder/name_judge.h"

namespace nwb {

// The table's columns, in order: 名字, 评分, 拼音, 五行, 康熙笔画, 补益, 字义, 出处, 提示.
const std::vector<std::string>& finderColumnTitles();  // UTF-8

// The cells of one row (UTF-8), in the order of finderColumnTitles.
std::vector<std::string> finderRowCells(const NameExplanation& name);

// The whole table as CSV text: BOM, header, one line per name, CRLF line ends, fields quoted where
// they hold a comma, quote or line break.
std::string finderCsv(const std::vector<NameExplanation>& names);

// Writes the table as an .xlsx workbook: the column titles in row 1, a row per name below, 评分 as
// a number and every other cell as text. Written beside `file` and moved over it when complete;
// an error names the file and leaves an existing file as it was. An empty list gives an empty
// sheet, without the titles.
Status writeFinderWorkbook(const std::filesystem::path& file, const std::vector<NameExplanation>& names);

// Writes finderCsv to `file` in one step (a temporary file renamed over it); an error says why not.
Status writeFinderCsv(const std::filesystem::path& file, const std::vector<NameExplanation>& names);

}  // namespace nwb
