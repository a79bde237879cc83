// Name lists written as workbooks, read back by unpacking them.
#include <gtest/gtest.h>

#include <fstream>

#include "knowledge/name_workbook.h"
#include "tests/test_support.h"
#include "tests/workbook_cells.h"

namespace nwb {
namespace {

using test::TemporaryFolder;
using test::workbookMember;
using test::workbookTextCells;

const std::vector<std::string> kTitles = {"序号",     "名字",     "汉字拼音", "汉字五行",
                                          "汉字笔画", "康熙笔画", "五格",     "评分"};

TEST(NameWorkbook, TitleRowThenTextCellsInColumnsAToH) {
    TemporaryFolder folder;
    const auto file = folder.path() / "names.xlsx";
    ASSERT_TRUE(writeNameWorkbook(file, kTitles,
                                  {{"1", "王明月", "wang ming yue", "土水木", "4 8 4", "4 8 4", "081", "95"},
                                   {"2", "王思远", "wang si yuan", "土金土", "4 9 7", "4 9 17", "13", "88"}})
                    .ok());
    const auto written = workbookTextCells(file);
    ASSERT_EQ(written.size(), 24u);
    EXPECT_EQ(written[0], "A1=序号");
    EXPECT_EQ(written[7], "H1=评分");
    EXPECT_EQ(written[8], "A2=1");
    EXPECT_EQ(written[9], "B2=王明月");
    EXPECT_EQ(written[14], "G2=081");  // kept as text
    EXPECT_EQ(written[23], "H3=88");
    // Every cell has the text format "@".
    EXPECT_NE(workbookMember(file, "xl/styles.xml").find("formatCode=\"@\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

// A number column holds numbers where a cell is a plain whole number and text elsewhere; the
// other columns stay text even when they look like numbers.
TEST(NameWorkbook, NumberColumnsHoldWholeNumbers) {
    TemporaryFolder folder;
    const auto file = folder.path() / "scores.xlsx";
    ASSERT_TRUE(
        writeNameWorkbook(file, {"名字", "评分"}, {{"081", "95"}, {"王一", "-3"}, {"王二", "9 分"}}, {1})
            .ok());
    const std::string sheet = workbookMember(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"B2\"><v>95</v></c>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<c r=\"B3\"><v>-3</v></c>"), std::string::npos) << sheet;
    EXPECT_EQ(workbookTextCells(file),
              (std::vector<std::string>{"A1=名字", "B1=评分", "A2=081", "A3=王一", "A4=王二", "B4=9 分"}));
}

TEST(NameWorkbook, EmptyListLeavesTheSheetEmpty) {
    TemporaryFolder folder;
    const auto file = folder.path() / "empty.xlsx";
    ASSERT_TRUE(writeNameWorkbook(file, kTitles, {}).ok());
    EXPECT_TRUE(workbookTextCells(file).empty());
    EXPECT_NE(workbookMember(file, "xl/worksheets/sheet1.xml").find("<sheetData/>"), std::string::npos);
}

TEST(NameWorkbook, FailureNamesTheFileAndKeepsTheOldOne) {
    TemporaryFolder folder;
    auto missing = writeNameWorkbook(folder.path() / "no-folder" / "names.xlsx", kTitles, {{"1"}});
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("names.xlsx"), std::string::npos);

    // A folder in the way of the file: nothing replaces it.
    const auto blocked = folder.path() / "blocked.xlsx";
    std::filesystem::create_directory(blocked);
    std::ofstream(blocked / "keep") << "kept";
    EXPECT_FALSE(writeNameWorkbook(blocked, kTitles, {{"1"}}).ok());
    EXPECT_TRUE(std::filesystem::exists(blocked / "keep"));
    EXPECT_FALSE(std::filesystem::exists(blocked.string() + ".part"));
}

}  // namespace
}  // namespace nwb
