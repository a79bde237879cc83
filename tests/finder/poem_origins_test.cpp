// Poem origins of found names from the committed poem library, and the table written as a
// workbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "finder/finder_export.h"
#include "finder/name_finder.h"
#include "finder/poem_origins.h"
#include "poetry/poem_library.h"
#include "tests/finder/finder_test_support.h"
#include "tests/workbook_cells.h"

namespace nwb {
namespace {

const std::filesystem::path kLibrary = std::filesystem::path(NWB_BINARY_DIR) / "poems.db";

class PoemOriginsTest : public ::testing::Test {
protected:
    SancaiTable sancai = test::seedSancai();
    NameJudge judge{sancai, CommonChars::firstLevel(), test::fixtureWords()};

    FinderOptions options(const char* chars, int given = 2) {
        FinderOptions o;
        o.surname = "王";
        o.givenLength = given;
        o.chars = chars;
        o.top = 100000;
        return o;
    }

    // The explained names of a set, by name (UTF-8).
    std::map<std::string, NameExplanation> explained(const FinderOptions& o, const OriginLookup& origin) {
        std::map<std::string, NameExplanation> byName;
        for (NameExplanation& e : explainFound(findNames(o, judge).value().names, o, judge, origin))
            byName[e.name] = std::move(e);
        return byName;
    }
};

// 思 and 然 stand side by side only in 「这言语你也合三思然后」, where 然后 opens the next clause:
// no origin. 然后 itself, one word, keeps one.
TEST_F(PoemOriginsTest, AnOriginStandsInsideOneClause) {
    auto opened = PoemLibrary::open(kLibrary);
    ASSERT_TRUE(opened) << opened.error();
    const auto names = explained(options("思然后"), originsInLibrary(std::move(opened).value()));
    EXPECT_FALSE(names.at("王思然").origin);
    EXPECT_TRUE(names.at("王然后").origin);
}

// The whole table is looked up at once and agrees with the name-by-name lookup; a pair the poems
// never hold, reversed or not, has none; 诗经 comes before later poems.
TEST_F(PoemOriginsTest, KeptNamesGetTheLineThatHoldsTheirCharacters) {
    auto opened = PoemLibrary::open(kLibrary);
    ASSERT_TRUE(opened) << opened.error();
    const OriginLookup origins = originsInLibrary(std::move(opened).value());
    const FinderOptions o = options("窈窕明月彩灵");
    const auto names = explained(o, origins);
    ASSERT_EQ(names.size(), 36u);

    const NameExplanation& famous = names.at("王窈窕");
    ASSERT_TRUE(famous.origin);
    EXPECT_EQ(famous.origin->title, "关雎");
    EXPECT_EQ(famous.origin->line, "窈窕淑女，君子好逑。");
    EXPECT_FALSE(famous.origin->author.empty());
    ASSERT_TRUE(names.at("王明月").origin);
    EXPECT_NE(std::string(names.at("王明月").origin->line).find("明月"), std::string::npos);
    for (const char* none : {"王窕窈", "王彩月", "王灵窈", "王窈窈"})
        EXPECT_FALSE(names.at(none).origin) << none;

    for (const auto& [name, e] : names) {
        auto one = judge.explain(e.name, 1, 0, origins);
        ASSERT_TRUE(one);
        ASSERT_EQ(one.value().origin.has_value(), e.origin.has_value()) << name;
        if (e.origin) {
            EXPECT_EQ(one.value().origin->line + one.value().origin->title, e.origin->line + e.origin->title);
        }
    }
    // One given character: nothing to look up.
    for (const auto& [name, e] : explained(options("窈窕明月", 1), origins)) EXPECT_FALSE(e.origin) << name;
}

// Without the library file nothing has an origin and nothing fails; once the file is there the
// next lookup finds it.
TEST_F(PoemOriginsTest, AMissingLibraryGivesNoOriginsUntilItArrives) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "poems.db";
    const OriginLookup origins = originsInLibraryFile(file);
    const FinderOptions o = options("窈窕");
    for (const auto& [name, e] : explained(o, origins)) EXPECT_FALSE(e.origin) << name;
    std::filesystem::copy_file(kLibrary, file);
    EXPECT_TRUE(explained(o, origins).at("王窈窕").origin);
}

// The exported workbook: the titles, then a row per name with its origin; the score a number.
TEST_F(PoemOriginsTest, WorkbookHoldsTheTableWithOrigins) {
    const OriginLookup origins = originsInLibraryFile(kLibrary);
    const FinderOptions o = options("窈窕");
    const auto names = explainFound(findNames(o, judge).value().names, o, judge, origins);
    test::TemporaryFolder folder;
    const auto file = folder.path() / "names.xlsx";
    ASSERT_TRUE(writeFinderWorkbook(file, names));
    const auto cells = test::workbookTextCells(file);
    EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 9),
              (std::vector<std::string>{"A1=名字", "B1=评分", "C1=拼音", "D1=五行", "E1=康熙笔画", "F1=补益",
                                        "G1=字义", "H1=出处", "I1=提示"}));
    std::vector<std::string> expected;
    for (std::size_t row = 0; row < names.size(); ++row) {
        const auto texts = finderRowCells(names[row]);
        for (std::size_t column = 0; column < texts.size(); ++column) {
            if (column == 1 || texts[column].empty()) continue;
            expected.push_back(std::string(1, char('A' + column)) + std::to_string(row + 2) + "=" +
                               texts[column]);
        }
    }
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 9, cells.end()), expected);
    const std::string sheet = test::workbookMember(file, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"B2\"><v>" + std::to_string(names[0].score()) + "</v></c>"),
              std::string::npos);
    bool quoted = false;
    for (const std::string& cell : cells) quoted |= cell.find("窈窕淑女") != std::string::npos;
    EXPECT_TRUE(quoted);
    EXPECT_FALSE(writeFinderWorkbook(folder.path() / "missing" / "names.xlsx", names));
}

}  // namespace
}  // namespace nwb
