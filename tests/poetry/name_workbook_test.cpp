// The name list written as a workbook, read back by unpacking it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>

#include "poetry/name_workbook.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::TemporaryFolder;

// One member of the workbook's zip archive, as unzip prints it.
std::string member(const std::filesystem::path& workbook, const std::string& name) {
    const std::string command = "unzip -p '" + workbook.string() + "' " + name + " 2>/dev/null";
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    ::pclose(pipe);
    return text;
}

// The sheet's cells as "A1=text", following the shared strings.
std::vector<std::string> cells(const std::filesystem::path& workbook) {
    std::vector<std::string> strings;
    const std::string shared = member(workbook, "xl/sharedStrings.xml");
    const std::regex stringPattern("<t[^>]*>([^<]*)</t>");
    for (std::sregex_iterator it(shared.begin(), shared.end(), stringPattern), end; it != end; ++it)
        strings.push_back((*it)[1]);
    std::vector<std::string> out;
    const std::string sheet = member(workbook, "xl/worksheets/sheet1.xml");
    const std::regex cellPattern("<c r=\"([A-Z]+[0-9]+)\" s=\"([0-9]+)\" t=\"s\"><v>([0-9]+)</v></c>");
    for (std::sregex_iterator it(sheet.begin(), sheet.end(), cellPattern), end; it != end; ++it)
        out.push_back((*it)[1].str() + "=" + strings.at(std::stoul((*it)[3])));
    return out;
}

const std::vector<std::string> kTitles = {"序号",     "名字",     "汉字拼音", "汉字五行",
                                          "汉字笔画", "康熙笔画", "五格",     "评分"};

TEST(NameWorkbook, TitleRowThenTextCellsInColumnsAToH) {
    TemporaryFolder folder;
    const auto file = folder.path() / "names.xlsx";
    ASSERT_TRUE(writeNameWorkbook(file, kTitles,
                                  {{"1", "王明月", "wang ming yue", "土水木", "4 8 4", "4 8 4", "081", "95"},
                                   {"2", "王思远", "wang si yuan", "土金土", "4 9 7", "4 9 17", "13", "88"}})
                    .ok());
    const auto written = cells(file);
    ASSERT_EQ(written.size(), 24u);
    EXPECT_EQ(written[0], "A1=序号");
    EXPECT_EQ(written[7], "H1=评分");
    EXPECT_EQ(written[8], "A2=1");
    EXPECT_EQ(written[9], "B2=王明月");
    EXPECT_EQ(written[14], "G2=081");  // kept as text
    EXPECT_EQ(written[23], "H3=88");
    // Every cell has the text format "@".
    EXPECT_NE(member(file, "xl/styles.xml").find("formatCode=\"@\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
}

TEST(NameWorkbook, EmptyListLeavesTheSheetEmpty) {
    TemporaryFolder folder;
    const auto file = folder.path() / "empty.xlsx";
    ASSERT_TRUE(writeNameWorkbook(file, kTitles, {}).ok());
    EXPECT_TRUE(cells(file).empty());
    EXPECT_NE(member(file, "xl/worksheets/sheet1.xml").find("<sheetData/>"), std::string::npos);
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
