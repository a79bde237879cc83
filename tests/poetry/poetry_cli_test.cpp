// nwb poets, titles, poem and poems search, run as a user runs them.
#include <gtest/gtest.h>

#include "tests/nwb_process.h"
#include "tests/poetry/poetry_fixture.h"

namespace nwb {
namespace {

using test::runNwb;

class PoetryCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::buildLibraryFromSql(m_folder.path() / "small.db", "small_library.sql"));
        m_library = " --library '" + (m_folder.path() / "small.db").string() + "'";
    }
    test::TemporaryFolder m_folder;
    std::string m_library;
};

TEST_F(PoetryCli, BrowsesTheLibrary) {
    auto poets = runNwb("--json poets 唐" + m_library);
    ASSERT_EQ(poets.exitCode, 0) << poets.err;
    ASSERT_EQ(poets.lines.size(), 3u);
    EXPECT_EQ(poets.lines[1]["number"], 2);
    EXPECT_EQ(poets.lines[1]["poet"], "孟浩然");

    auto titles = runNwb("titles 6 孟浩然" + m_library);
    EXPECT_EQ(titles.out, "1  春晓曲\n2  春晓\n");
    EXPECT_EQ(runNwb("titles 6 2" + m_library).out, titles.out);

    auto poem = runNwb("poem 春晓 --json" + m_library);
    ASSERT_EQ(poem.lines.size(), 1u);
    EXPECT_EQ(poem.lines[0]["title"], "春晓曲");  // the first title that contains it
    EXPECT_EQ(poem.lines[0]["lines"], nlohmann::json::array({"春眠不觉晓，处处闻啼鸟。"}));

    auto search = runNwb("--json poems search 明月" + m_library);
    ASSERT_EQ(search.lines.size(), 3u);
    EXPECT_EQ(search.lines[0]["field"], "title");
    EXPECT_EQ(search.lines[1]["field"], "words");
    EXPECT_EQ(search.lines[1]["line"], "床前明月光，疑是地上霜。");
    EXPECT_EQ(runNwb("--json poems search 明月 --limit 1" + m_library).lines.size(), 1u);
}

TEST_F(PoetryCli, RefusesWithAReason) {
    const struct {
        std::string arguments;
        std::string message;
    } cases[] = {
        {"poets 0", "the dynasty"},
        {"poets 秦", "the dynasty"},
        {"titles 唐 张三", "no poet \"张三\""},
        {"poem 秋思", "no poem has a title containing \"秋思\""},
        {"poems search '  '", "give words to search for"},
        {"poems search 月 --limit 0", "limit"},
    };
    for (const auto& c : cases) {
        auto run = runNwb(c.arguments + m_library);
        EXPECT_EQ(run.exitCode, 1) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    auto missing = runNwb("poets 6 --library /nonexistent/poems.db");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("/nonexistent/poems.db"), std::string::npos);
}

// A library path that is a link loop: the commands that need the library say why they cannot
// read it, the others work as without a library.
TEST(PoetryCliBuiltIn, AnUnreadableLibraryIsToldAndTheRestWorks) {
    test::TemporaryFolder folder;
    std::filesystem::create_symlink("loopb", folder.path() / "loopa");
    std::filesystem::create_symlink("loopa", folder.path() / "loopb");
    const std::string loop = "NWB_POEM_LIBRARY='" + (folder.path() / "loopa").string() + "'";
    const std::string dir = " --data-dir '" + (folder.path() / "data").string() + "'";
    const struct {
        std::string arguments;
        int exitCode;
        std::string inErr;
    } cases[] = {
        {"poets 6", 1, "cannot open the poem library"},
        {"poem 静夜思", 1, "cannot open the poem library"},
        {"acrostic 平安喜乐", 1, "没有安装诗词库"},
        {"explain 王阳明" + dir, 0, ""},
        {"best --surname 王 --chars 明华 --given 1 --top 3" + dir, 0, ""},
        {"pair zodiac 鼠 牛", 0, ""},
    };
    for (const auto& c : cases) {
        auto run = runNwb(c.arguments, "", loop);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << ": " << run.err;
        EXPECT_EQ(run.err.find("unexpected"), std::string::npos) << c.arguments << ": " << run.err;
        EXPECT_NE(run.err.find(c.inErr), std::string::npos) << c.arguments << ": " << run.err;
    }
}

TEST(PoetryCliBuiltIn, ReadsTheLibraryBesideTheProgram) {
    auto poem = runNwb("poem 静夜思");
    ASSERT_EQ(poem.exitCode, 0) << poem.err;
    EXPECT_NE(poem.out.find("李白"), std::string::npos);
    EXPECT_NE(poem.out.find("举头望明月"), std::string::npos);
}

}  // namespace
}  // namespace nwb
