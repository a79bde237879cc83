// The poetry page's reads as select requests, answered on the small library by the reference data
// service on 127.0.0.1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "poetry/select_poem_source.h"
#include "tests/poetry/poetry_fixture.h"

namespace nwb {
namespace {

using test::LibraryService;
using test::TemporaryFolder;

class SelectSource : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::buildLibraryFromSql(m_folder.path() / "small.db", "small_library.sql"));
    }
    TemporaryFolder m_folder;
    LibraryService m_service{m_folder.path() / "small.db"};
    SelectPoemSource m_source{m_service.function(), true};
};

TEST_F(SelectSource, PoetsTitlesAndPoemThroughSelects) {
    auto poets = m_source.poets(6);
    ASSERT_TRUE(poets.ok());
    ASSERT_EQ(poets.value().size(), 3u);
    EXPECT_EQ(poets.value()[1].number, "2");
    EXPECT_EQ(poets.value()[1].name, "孟浩然");
    EXPECT_EQ(m_source.titles(6, "2").value(), (std::vector<std::string>{"春晓曲", "春晓"}));
    EXPECT_EQ(m_source.poemText(6, "2", "春晓").value(),
              "春眠不觉晓，处处闻啼鸟。<br>夜来风雨声，花落知多少。");
    EXPECT_EQ(m_service.requests, (std::vector<std::string>{
                                      "zuo|zuo| n_id=6", "zuo|z_id| n_id=6", "poem|title|id1= 6 and  id2= 2",
                                      "poem|content| title='春晓' and id1= 6 and id2= 2"}));
}

TEST_F(SelectSource, PoemFallsBackToAPartOfTheTitleAndDoublesQuotes) {
    EXPECT_EQ(m_source.poemText(6, "2", "晓曲").value(), "春眠不觉晓，处处闻啼鸟。");
    EXPECT_EQ(m_source.poemText(6, "2", "秋'思").value(), "");
    EXPECT_EQ(m_service.requests.back(), "poem|content| title like '%秋''思%' and id1= 6 and id2= 2");
    EXPECT_FALSE(m_source.titles(6, "1 or 1=1").ok());
    EXPECT_FALSE(m_source.poemText(6, "", "春晓").ok());
}

// A name holding the reply separator stays one row, so every poet keeps its own number.
TEST_F(SelectSource, ANameHoldingTheSeparatorKeepsEveryPoetsNumber) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((m_folder.path() / "small.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "UPDATE zuo SET zuo = '李々☆白' WHERE zuo = '李白'", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    auto poets = m_source.poets(6);
    ASSERT_TRUE(poets.ok()) << poets.error();
    ASSERT_EQ(poets.value().size(), 3u);
    EXPECT_EQ(poets.value()[0].name, "李々 ☆白");
    EXPECT_EQ(poets.value()[0].number, "1");
    EXPECT_EQ(poets.value()[1].name, "孟浩然");
    EXPECT_EQ(poets.value()[1].number, "2");
}

TEST(SelectPoets, NamesAndNumbersThatDoNotPairUpAreRefused) {
    SelectPoemSource source(
        [](const PoemSelect& request) -> Result<std::vector<std::string>> {
            if (request.field == "zuo") return std::vector<std::string>{"A", "B"};
            return std::vector<std::string>{"7"};
        },
        false);
    auto poets = source.poets(1);
    ASSERT_FALSE(poets.ok());
    EXPECT_NE(poets.error().find("2 poets but 1 poet numbers"), std::string::npos) << poets.error();
    SelectPoemSource silent(
        [](const PoemSelect&) -> Result<std::vector<std::string>> { return Error{"no reply"}; }, true);
    EXPECT_FALSE(silent.poets(1).ok());
}

}  // namespace
}  // namespace nwb
