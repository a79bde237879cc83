// nwb best and nwb explain, run as a user runs them.
#include <gtest/gtest.h>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::runNwb;

TEST(FinderCli, BestListsRankedExplainedNamesAsJson) {
    test::TemporaryFolder data;
    const std::string dir = " --data-dir '" + data.path().string() + "'";
    auto run =
        runNwb("best --surname 王 --gender 女 --birth '2024-02-10 08:30' --fit any --top 5 --json" + dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 5u);
    int previous = 101;
    for (const auto& line : run.lines) {
        const std::string name = line["name"];
        EXPECT_TRUE(name.starts_with("王")) << name;
        const int score = line["score"];
        EXPECT_LE(score, previous);
        previous = score;
        EXPECT_FALSE(line["fit"].empty()) << name;  // --fit any: brings 金 or 水
        EXPECT_EQ(line["elements"].size(), 3u);
        EXPECT_EQ(line["kangxi"].size(), 3u);
        EXPECT_TRUE(line["origin"].is_null() || line["origin"]["line"].is_string()) << line["origin"];
        int taken = line["deductions"]["sancai"]["points"];
        for (const char* grid : {"heaven", "person", "earth", "total", "outer"})
            taken += int(line["deductions"][grid]["points"]);
        EXPECT_EQ(100 - taken, score) << name;
    }
    EXPECT_NE(run.err.find("passed the filters"), std::string::npos);

    // A typed character list; a surname and a character outside GBK (龚, 䶮) are searched alike.
    for (const char* arguments : {"--surname 王 --chars 明华", "--surname 龚 --chars 䶮明"}) {
        auto chars = runNwb("best " + std::string(arguments) + " --given 1 --top 10 --json" + dir);
        ASSERT_EQ(chars.exitCode, 0) << arguments << chars.err;
        EXPECT_EQ(chars.lines.size(), 2u) << arguments;
    }
}

TEST(FinderCli, ExplainSaysWhyAndWarns) {
    test::TemporaryFolder data;
    const std::string dir = " --data-dir '" + data.path().string() + "'";
    auto run = runNwb("explain 王阳明 --birth '2024-02-10 08:30'" + dir);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("人格"), std::string::npos);
    EXPECT_NE(run.out.find("八字喜用：金、水"), std::string::npos);
    EXPECT_NE(run.out.find("音调单一"), std::string::npos);
    auto json = runNwb("explain 王淼 --json" + dir);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    ASSERT_EQ(json.lines.size(), 1u);
    EXPECT_EQ(json.lines[0]["warnings"][0]["kind"], "rare");
    EXPECT_EQ(json.lines[0]["pinyin"], "wang miao");
    EXPECT_EQ(json.lines[0]["pinyinMarked"], "wáng miǎo");
    // The built-in unlucky-word list: 王霸 reads like 王八.
    auto pun = runNwb("explain 王霸 --json" + dir);
    ASSERT_EQ(pun.lines.size(), 1u);
    ASSERT_FALSE(pun.lines[0]["warnings"].empty());
    EXPECT_EQ(pun.lines[0]["warnings"][0]["kind"], "sound");
    EXPECT_NE(std::string(pun.lines[0]["warnings"][0]["reason"]).find("王八"), std::string::npos);
}

// The common characters with a meaning, their feel, the zodiac custom's refusal without a birth, and
// the warnings and meanings that `score` and `char` now carry.
TEST(FinderCli, CommonCharactersFeelAndMeanings) {
    test::TemporaryFolder data;
    const std::string dir = " --data-dir '" + data.path().string() + "'";
    auto common = runNwb("best --surname 王 --common --feel 女 --top 5 --json" + dir);
    ASSERT_EQ(common.exitCode, 0) << common.err;
    ASSERT_EQ(common.lines.size(), 5u);
    for (const auto& line : common.lines) {
        ASSERT_EQ(line["meanings"].size(), 2u) << line["name"];
        EXPECT_FALSE(std::string(line["meanings"][0]).empty()) << line["name"];
    }
    EXPECT_NE(runNwb("best --surname 王 --common --chars 明" + dir).exitCode, 0);
    auto zodiac = runNwb("best --surname 王 --gender 女 --avoid-zodiac" + dir);
    EXPECT_NE(zodiac.exitCode, 0);
    EXPECT_NE(zodiac.err.find("--birth"), std::string::npos) << zodiac.err;

    auto score = runNwb("score 吴望 --json" + dir);
    ASSERT_EQ(score.exitCode, 0) << score.err;
    EXPECT_EQ(score.lines[0]["warnings"][0]["level"], "strong");
    EXPECT_EQ(score.lines[0]["meanings"][0]["char"], "望");
    auto chars = runNwb("char 瑶 --json" + dir);
    ASSERT_EQ(chars.exitCode, 0) << chars.err;
    EXPECT_EQ(chars.lines[0]["feel"], "女");
    EXPECT_EQ(chars.lines[0]["quality"], "宜");
}

// Origins come from the programs' poem library; without it they are null and nothing is said.
TEST(FinderCli, OriginsFromThePoemLibrary) {
    test::TemporaryFolder data;
    const std::string dir = " --data-dir '" + data.path().string() + "'";
    auto best = runNwb("best --surname 王 --chars 窈窕 --top 10 --json" + dir);
    ASSERT_EQ(best.exitCode, 0) << best.err;
    ASSERT_EQ(best.lines.size(), 4u);
    for (const auto& line : best.lines) {
        if (line["name"] == "王窈窕") {
            EXPECT_EQ(line["origin"]["title"], "关雎");
            EXPECT_EQ(line["origin"]["line"], "窈窕淑女，君子好逑。");
            EXPECT_TRUE(line["origin"]["author"].is_string());
        } else {
            EXPECT_TRUE(line["origin"].is_null()) << line["name"];
        }
    }
    auto human = runNwb("explain 王窈窕" + dir);
    EXPECT_NE(human.out.find("【出处】《关雎》"), std::string::npos) << human.out;
    auto row = runNwb("best --surname 王 --chars 窈窕 --top 10" + dir);
    EXPECT_NE(row.out.find("《关雎》"), std::string::npos) << row.out;

    const test::TemporaryFolder scratch;
    const auto errFile = scratch.path() / "stderr";
    const std::string nwb = "NWB_POEM_LIBRARY='" + (scratch.path() / "none.db").string() + "' " +
                            std::string(NWB_BINARY_DIR) + "/nwb ";
    auto missing =
        test::runCommandLine(nwb + "explain 王窈窕 --json" + dir + " 2>'" + errFile.string() + "'", errFile);
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_NE(missing.out.find("\"origin\":null"), std::string::npos) << missing.out;
    EXPECT_EQ(missing.err, "");
}

TEST(FinderCli, RefusesBadOptionsWithAReason) {
    test::TemporaryFolder data;
    const std::string dir = " --data-dir '" + data.path().string() + "'";
    for (const char* arguments :
         {"best --surname 王", "best --surname 王 --gender 中", "best --surname 王 --gender 女 --fit all",
          "best --surname 王 --gender 女 --fixed 3:玉", "best --surname abc --gender 女",
          "best --surname 王 --gender 女 --birth 2024-02-30", "explain 王"}) {
        auto run = runNwb(std::string(arguments) + dir);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

}  // namespace
}  // namespace nwb
