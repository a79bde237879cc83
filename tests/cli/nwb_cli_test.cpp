// Runs the real nwb binary and reads what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::NwbRun;

// Runs nwb with the given arguments (already shell-quoted) on the data folder `dataDir`.
NwbRun runNwb(const std::string& arguments, const std::filesystem::path& dataDir) {
    return test::runNwb("--data-dir '" + dataDir.string() + "' " + arguments);
}

class NwbCli : public ::testing::Test {
protected:
    test::TemporaryFolder m_data;
};

TEST_F(NwbCli, ScoreAsJson) {
    NwbRun run = runNwb("--json score 王小明", m_data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["name"], "王小明");
    // Numbers are JSON numbers.
    EXPECT_EQ(report["grids"],
              nlohmann::json::parse(R"({"heaven":5,"person":7,"earth":11,"total":15,"outer":9})"));
    EXPECT_EQ(report["digits"], nlohmann::json({5, 7, 1, 5, 9}));
    EXPECT_EQ(report["luck"]["outer"], "凶");
    EXPECT_EQ(report["talents"], nlohmann::json({"土", "金", "木"}));
    EXPECT_EQ(report["sancai"]["verdict"].get<std::string>().size(), 3u);  // one character: 吉, 平 or 凶
    EXPECT_FALSE(report["sancai"]["explanation"].get<std::string>().empty());
    ASSERT_TRUE(report["score"].is_number_integer());
    const int score = report["score"];
    EXPECT_TRUE(score == 88 || score == 86 || score == 59);
    EXPECT_TRUE(std::filesystem::exists(m_data.path() / "data.dll"));
}

TEST_F(NwbCli, CharAsJsonLines) {
    NwbRun run = runNwb("--json char 王a宝", m_data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::string first, second, extra;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_FALSE(std::getline(lines, extra));  // the one-byte "a" is not looked up
    auto wang = nlohmann::json::parse(first);
    // The meaning for naming is text of the meanings table; its presence is what matters here.
    EXPECT_FALSE(wang["meaning"].get<std::string>().empty());
    wang.erase("meaning");
    EXPECT_EQ(wang, nlohmann::json::parse(R"({"char":"王","hanzi":true,"pinyin":"wang","tone":2,
                                              "pinyinMarked":"wáng","element":"土","kangxi":4,"simplified":4,
                                              "feel":"男","quality":"平"})"));
    EXPECT_EQ(nlohmann::json::parse(second)["kangxi"], 20);

    NwbRun none = runNwb("char a", m_data.path());
    EXPECT_NE(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no Chinese character"), std::string::npos) << none.err;
}

// Characters outside GBK (䶮 U+4DAE) are looked up, scored and searched like any other.
TEST_F(NwbCli, CharactersOutsideGbkWork) {
    NwbRun ch = runNwb("--json char 䶮", m_data.path());
    ASSERT_EQ(ch.exitCode, 0) << ch.err;
    const auto yan = nlohmann::json::parse(ch.out);
    EXPECT_EQ(yan["char"], "䶮");
    EXPECT_EQ(yan["hanzi"], true);
    EXPECT_EQ(yan["pinyinMarked"], "yǎn");
    EXPECT_EQ(yan["kangxi"], 20);

    NwbRun score = runNwb("--json score 龚䶮", m_data.path());
    ASSERT_EQ(score.exitCode, 0) << score.err;
    const auto report = nlohmann::json::parse(score.out);
    EXPECT_EQ(report["name"], "龚䶮");
    EXPECT_EQ(report["pinyinMarked"], "gōng yǎn");
    EXPECT_EQ(report["grids"],
              nlohmann::json::parse(R"({"heaven":23,"person":42,"earth":21,"total":42,"outer":2})"));
    EXPECT_TRUE(report["score"].is_number_integer());

    NwbRun best = runNwb("--json best --surname 龚 --given 1 --chars 䶮 --top 5", m_data.path());
    ASSERT_EQ(best.exitCode, 0) << best.err;
    EXPECT_NE(best.out.find("龚䶮"), std::string::npos) << best.out;
}

TEST_F(NwbCli, ReportLinesAsJson) {
    NwbRun run = runNwb("--json report 王小明 --birth '2012 05 12 12 12'", m_data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> report;
    for (std::string line; std::getline(lines, line);) report.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(report.size(), 51u);
    EXPECT_EQ(report[0]["color"], "#FF0000");
    EXPECT_EQ(report[0]["size"], 12);
    EXPECT_EQ(report[0]["text"].get<std::string>().rfind("王小明     总分：", 0), 0u);
    EXPECT_EQ(report[3]["text"], "农历： 壬辰年四月廿二（公历2012年05月12日12时）");
    EXPECT_EQ(report[5]["text"], "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
    EXPECT_EQ(report[1]["color"], "#0000FF");
    EXPECT_EQ(report[1]["size"], 10);

    NwbRun bad = runNwb("report 王小明 --birth '2012 05'", m_data.path());
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("--birth"), std::string::npos);
}

TEST_F(NwbCli, BadInputGivesOneLineAndNonZeroExit) {
    const std::pair<const char*, const char*> cases[] = {
        {"score ''", "名字须为"},
        {"score \"$(printf '\\377\\376')\"", "UTF-8"},
        {"score 王😀", "名字须为"},
        {"char ''", "empty"},
    };
    for (const auto& [arguments, hint] : cases) {
        NwbRun run = runNwb(arguments, m_data.path());
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.err.find(hint), std::string::npos) << arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// --json and --data-dir work before and after the subcommand alike.
TEST_F(NwbCli, GlobalOptionsOnEitherSideOfTheSubcommand) {
    const std::string folder = "'" + m_data.path().string() + "'";
    for (const std::string& arguments :
         {"--json --data-dir " + folder + " score 曾小明", "score 曾小明 --json --data-dir " + folder,
          "--data-dir " + folder + " score --json 曾小明"}) {
        NwbRun run = test::runNwb(arguments);
        ASSERT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        const auto report = nlohmann::json::parse(run.out);
        EXPECT_EQ(report["name"], "曾小明") << arguments;
        EXPECT_EQ(report["pinyin"], "zeng xiao ming") << arguments;  // the surname's own reading
        EXPECT_EQ(report["pinyinMarked"], "zēng xiǎo míng") << arguments;
    }
    EXPECT_TRUE(std::filesystem::exists(m_data.path() / "data.dll"));
}

// One birth-moment syntax for chart, pillars and report --birth, with the profile's five numbers
// kept; impossible moments and moments outside the calendar are refused.
TEST_F(NwbCli, BirthMomentsInOneSyntax) {
    for (const char* arguments : {"--json pillars '2012-01-10 09:00'", "--json pillars '2012-01-10 09:00:00'",
                                  "--json pillars '2012 1 10 9 0'", "--json pillars 2012-01-10T09:00:00"}) {
        NwbRun run = runNwb(arguments, m_data.path());
        ASSERT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
        EXPECT_EQ(nlohmann::json::parse(run.out)["pillars"], nlohmann::json({"辛卯", "辛丑", "庚午", "辛巳"}))
            << arguments;
    }
    NwbRun chart = runNwb("--json chart '2012-01-10 09:00'", m_data.path());
    ASSERT_EQ(chart.exitCode, 0) << chart.err;
    EXPECT_EQ(nlohmann::json::parse(chart.out)["zodiac"], "兔");  // the year pillar's animal, not 2012's
    NwbRun report = runNwb("--json report 曾小明 --birth '2012-01-10 09:00'", m_data.path());
    ASSERT_EQ(report.exitCode, 0) << report.err;
    std::istringstream lines(report.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_GT(rows.size(), 5u);
    EXPECT_EQ(rows[2]["text"], "曾(zeng)  小(xiao) 明(ming)");
    EXPECT_EQ(rows[3]["text"], "农历： 辛卯年腊月十七（公历2012年01月10日09时）");
    EXPECT_EQ(rows[4]["text"], "属相： 兔");

    const std::pair<const char*, const char*> refused[] = {
        {"pillars '2025-02-30 10:00'", "no such"},
        {"pillars '2012-05-12 24:00'", "no such"},
        {"pillars '2012-05-12 12:60'", "no such"},
        {"pillars '2049-01-01 00:00'", "outside"},
        {"pillars '1901-02-18 23:59'", "outside"},
        {"chart 2025 2 30 10 0", "no such"},
        {"chart '1900-06-01 12:00'", "outside"},
        {"report 王小明 --birth '2025-02-30 10:00'", "no such"},
        {"report 王小明 --birth '2012 05'", "--birth"},
        {"pillars 2012/05/12", "not a moment"},
    };
    for (const auto& [arguments, hint] : refused) {
        NwbRun run = runNwb(arguments, m_data.path());
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.err.find(hint), std::string::npos) << arguments << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty()) << arguments << ": " << run.out;
    }
}

// save, saved and unsave work on the mz table the saved-names page shows.
TEST_F(NwbCli, SavedNames) {
    ASSERT_EQ(runNwb("save 曾小明", m_data.path()).exitCode, 0);
    ASSERT_EQ(runNwb("save 王小明", m_data.path()).exitCode, 0);
    NwbRun again = runNwb("--json save 曾小明", m_data.path());
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(nlohmann::json::parse(again.out)["added"], false);

    NwbRun listed = runNwb("--json saved", m_data.path());
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    std::istringstream lines(listed.out);
    std::vector<nlohmann::json> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "曾小明");
    EXPECT_EQ(rows[0]["pinyin"], "zeng xiao ming");
    EXPECT_EQ(rows[0]["pinyinMarked"], "zēng xiǎo míng");
    EXPECT_EQ(rows[0]["number"], 1);
    EXPECT_EQ(rows[1]["name"], "王小明");
    ASSERT_TRUE(rows[1]["score"].is_number_integer());
    EXPECT_EQ(rows[1]["tag"], "【 " + std::to_string(rows[1]["score"].get<int>()) + "分】");

    ASSERT_EQ(runNwb("unsave 曾小明", m_data.path()).exitCode, 0);
    NwbRun gone = runNwb("unsave 曾小明", m_data.path());
    EXPECT_NE(gone.exitCode, 0);
    EXPECT_NE(gone.err.find("not among the saved names"), std::string::npos) << gone.err;
    NwbRun bad = runNwb("save ab", m_data.path());
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("名字须为二到四个汉字"), std::string::npos) << bad.err;
    NwbRun left = runNwb("saved", m_data.path());
    EXPECT_EQ(left.out.substr(0, left.out.find('\n')).rfind("1  王小明  wáng xiǎo míng  【", 0), 0u)
        << left.out;
}

TEST_F(NwbCli, DataFolderThatCannotBeUsedIsAnError) {
    std::ofstream(m_data.path() / "blocked") << "a file, not a folder";
    NwbRun run = runNwb("score 王小明", m_data.path() / "blocked");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("blocked"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace nwb
