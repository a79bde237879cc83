// Runs the real nwb binary and reads what it prints.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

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
    EXPECT_EQ(report["grids"]["heaven"], "5");
    EXPECT_EQ(report["grids"]["earth"], "11");
    EXPECT_EQ(report["digits"], nlohmann::json({"5", "7", "1", "5", "9"}));
    EXPECT_EQ(report["luck"]["outer"], "凶");
    EXPECT_EQ(report["talents"], nlohmann::json({"土", "金", "木"}));
    EXPECT_EQ(report["sancai"]["verdict"].get<std::string>().size(), 3u);  // one character: 吉, 平 or 凶
    EXPECT_FALSE(report["sancai"]["explanation"].get<std::string>().empty());
    int score = std::stoi(report["score"].get<std::string>());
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
    EXPECT_EQ(wang, nlohmann::json::parse(R"({"char":"王","hanzi":true,"pinyin":"wang","element":"土",
                                              "kangxi":4,"simplified":4})"));
    EXPECT_EQ(nlohmann::json::parse(second)["kangxi"], 20);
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
        {"score 王😀", "GBK"},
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

TEST_F(NwbCli, DataFolderThatCannotBeUsedIsAnError) {
    std::ofstream(m_data.path() / "blocked") << "a file, not a folder";
    NwbRun run = runNwb("score 王小明", m_data.path() / "blocked");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("blocked"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace nwb
