// The workbook through libxlsxwriter, written to a side file and renamed into place.
#include "knowledge/name_workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "knowledge/file_access.h"

namespace nwb {
namespace {

// The value of a cell that is a plain whole number, without blanks or a plus sign.
std::optional<long long> wholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

Status writeNameWorkbook(const std::filesystem::path& file, const std::vector<std::string>& titles,
                         const std::vector<std::vector<std::string>>& rows,
                         const std::vector<std::size_t>& numberColumns) {
    return replaceFileAtomically(file, [&](const std::filesystem::path& partial) -> Status {
        lxw_workbook* workbook = workbook_new(partial.c_str());
        if (!workbook) return Error{"cannot create " + file.string()};
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
        lxw_format* text = workbook_add_format(workbook);
        format_set_num_format(text, "@");
        auto isNumberColumn = [&numberColumns](std::size_t column) {
            return std::find(numberColumns.begin(), numberColumns.end(), column) != numberColumns.end();
        };
        lxw_error failed = LXW_NO_ERROR;
        if (!rows.empty()) {
            for (std::size_t column = 0; column < titles.size() && !failed; ++column)
                failed = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column),
                                                titles[column].c_str(), text);
            for (std::size_t row = 0; row < rows.size() && !failed; ++row) {
                for (std::size_t column = 0; column < rows[row].size() && !failed; ++column) {
                    const auto at =
                        std::pair{static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(column)};
                    const std::string& cell = rows[row][column];
                    const std::optional<long long> number =
                        isNumberColumn(column) ? wholeNumber(cell) : std::nullopt;
                    failed = number ? worksheet_write_number(sheet, at.first, at.second,
                                                             static_cast<double>(*number), nullptr)
                                    : worksheet_write_string(sheet, at.first, at.second, cell.c_str(), text);
                }
            }
        }
        const lxw_error closed = workbook_close(workbook);
        if (failed || closed)
            return Error{"cannot write " + file.string() + ": " + lxw_strerror(failed ? failed : closed)};
        return {};
    });
}

}  // namespace nwb
