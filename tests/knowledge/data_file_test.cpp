#include "knowledge/data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nwb {
namespace {

std::vector<std::vector<std::string>> fieldsOf(const std::vector<DataRow>& rows) {
    std::vector<std::vector<std::string>> out;
    for (const DataRow& row : rows) out.emplace_back(row.fields.begin(), row.fields.end());
    return out;
}

// Header, notes, blank lines and both line ends, as the program's tables are written.
TEST(DataFile, RowsSkipTheHeaderNotesAndBlankLinesAndKeepEmptyFields) {
    const std::string_view text =
        "# a note\r\nchar\tmeaning\r\n\n王\t君王\r\n䶮\t\t飞龙在天\n#\tnot a row\n李";
    const auto rows = dataRows(text);
    EXPECT_EQ(fieldsOf(rows),
              (std::vector<std::vector<std::string>>{{"王", "君王"}, {"䶮", "", "飞龙在天"}, {"李"}}));
    EXPECT_EQ(rows[1].lineNumber, 5u);
    EXPECT_EQ(fieldsOf(dataRows("#x\ty\na\tb", {.header = false, .comments = false})),
              (std::vector<std::vector<std::string>>{{"#x", "y"}, {"a", "b"}}));
    EXPECT_TRUE(dataRows("").empty());
}

TEST(DataFile, LinesAndLists) {
    EXPECT_EQ(dataLines("# note\n欧阳\r\n\n司马"), (std::vector<std::string_view>{"欧阳", "司马"}));
    EXPECT_EQ(splitList("氵、、木、", "、"), (std::vector<std::string_view>{"氵", "木"}));
    EXPECT_EQ(splitList(" 85  86 ", " "), (std::vector<std::string_view>{"85", "86"}));
}

}  // namespace
}  // namespace nwb
