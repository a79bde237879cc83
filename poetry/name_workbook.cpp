#include "poetry/name_workbook.h"

#include <xlsxwriter.h>

#include <system_error>

namespace nwb {

Status writeNameWorkbook(const std::filesystem::path& file, const std::vector<std::string>& titles,
                         const std::vector<std::vector<std::string>>& rows) {
    const std::filesystem::path partial = file.string() + ".part";
    lxw_workbook* workbook = workbook_new(partial.c_str());
    if (!workbook) return Error{"cannot create " + file.string()};
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");
    lxw_error failed = LXW_NO_ERROR;
    if (!rows.empty()) {
        for (std::size_t column = 0; column < titles.size() && !failed; ++column)
            failed = worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), titles[column].c_str(),
                                            text);
        for (std::size_t row = 0; row < rows.size() && !failed; ++row) {
            for (std::size_t column = 0; column < rows[row].size() && !failed; ++column)
                failed =
                    worksheet_write_string(sheet, static_cast<lxw_row_t>(row + 1),
                                           static_cast<lxw_col_t>(column), rows[row][column].c_str(), text);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    std::error_code ignored;
    if (failed || closed) {
        std::filesystem::remove(partial, ignored);
        return Error{"cannot write " + file.string() + ": " + lxw_strerror(failed ? failed : closed)};
    }
    std::error_code moved;
    std::filesystem::rename(partial, file, moved);
    if (moved) {
        std::filesystem::remove(partial, ignored);
        return Error{"cannot write " + file.string() + ": " + moved.message()};
    }
    return {};
}

}  // namespace nwb
