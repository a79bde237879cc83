#include "knowledge/local_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(LocalDatabase, CreatesMissingFileWithTheBuiltInTexts) {
    test::TemporaryFolder folder;
    auto db = LocalDatabase::open(folder.path() / "data.dll");
    ASSERT_TRUE(db.ok()) << db.error();

    auto one = db.value()->numerologyText("1");
    ASSERT_TRUE(one.has_value());
    EXPECT_FALSE(one->title.empty());
    EXPECT_EQ(gbkToUtf8(one->verdict).rfind("大吉", 0), 0u);
    EXPECT_TRUE(db.value()->numerologyText("81").has_value());
    EXPECT_FALSE(db.value()->numerologyText("82").has_value());

    auto rows = db.value()->allSancaiRows();
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value().size(), 125u);
    auto row = db.value()->sancaiRow(gbk("木火土"));
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(gbkToUtf8(row->verdict), "吉");
    EXPECT_FALSE(db.value()->sancaiRow(gbk("木火")).has_value());
    // No leftover temporary file beside the database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(LocalDatabase, SavedNamesKeepTableOrderAndSurviveReopening) {
    test::TemporaryFolder folder;
    auto file = folder.path() / "data.dll";
    {
        auto db = LocalDatabase::open(file);
        ASSERT_TRUE(db.ok());
        for (const char* name : {"王小明【 88分】", "李白【100分】", "王小明【 88分】"})
            ASSERT_TRUE(db.value()->addSavedName(gbk(name)).ok());
    }
    auto db = LocalDatabase::open(file);
    ASSERT_TRUE(db.ok());
    auto names = db.value()->savedNames();
    ASSERT_TRUE(names.ok());
    ASSERT_EQ(names.value().size(), 3u);
    EXPECT_EQ(gbkToUtf8(names.value()[1].name), "李白【100分】");

    ASSERT_TRUE(db.value()->deleteSavedName(names.value()[0].record).ok());
    names = db.value()->savedNames();
    ASSERT_EQ(names.value().size(), 2u);
    EXPECT_EQ(gbkToUtf8(names.value()[0].name), "李白【100分】");

    ASSERT_TRUE(db.value()->deleteAllSavedNames().ok());
    EXPECT_TRUE(db.value()->savedNames().value().empty());
}

TEST(LocalDatabase, QuotesInTextsAreData) {
    test::TemporaryFolder folder;
    auto db = LocalDatabase::open(folder.path() / "data.dll");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value()->addSavedName("a'); DROP TABLE mz; --").ok());
    EXPECT_FALSE(db.value()->numerologyText("1' OR '1'='1").has_value());
    EXPECT_EQ(db.value()->savedNames().value().at(0).name, "a'); DROP TABLE mz; --");
}

TEST(LocalDatabase, RefusesAndKeepsAFileThatIsNotADatabase) {
    test::TemporaryFolder folder;
    auto file = folder.path() / "data.dll";
    const std::string content(4096, 'x');
    std::ofstream(file, std::ios::binary) << content;

    auto db = LocalDatabase::open(file);
    ASSERT_FALSE(db.ok());
    EXPECT_NE(db.error().find(file.string()), std::string::npos);
    EXPECT_EQ(readFile(file), content);
}

}  // namespace
}  // namespace nwb
