// The fun tools on the command line: analyze, pair, number-luck, fingerprint, acrostic and days.
#include <gtest/gtest.h>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::runNwb;

// Runs with --json so that run.lines holds one parsed object per output line; the size check stops
// the test before fields are read if the command prints more or fewer lines. The missing list is
// empty because each of the five elements appears at least once in this birth.
TEST(FunToolsCli, AnalyzeGivesTheWindowsContent) {
    const auto run = runNwb("--json analyze --birth '2012-05-12 12:12'");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    const auto& a = run.lines[0];
    EXPECT_TRUE(a["charted"].get<bool>());
    EXPECT_NE(a["analysis"].get<std::string>().find("八字四柱：壬辰 乙巳 癸酉 戊午"), std::string::npos);
    EXPECT_EQ(a["items"][3], "【水】2");
    EXPECT_EQ(a["counts"]["土"], 2);
    EXPECT_TRUE(a["missing"].empty());

    // February 2012 has no 30th day, so the date is refused with a nonzero exit code and a message
    // on standard error, not on standard output.
    const auto bad = runNwb("analyze --birth '2012-02-30 12:00'");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_FALSE(bad.err.empty());
}

TEST(FunToolsCli, LookupsAnswerOrRefuseClearly) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string inOutput;  // in standard output on success, in standard error otherwise
    };
    // Exit code 0 means an answer and 1 means refused input. Each case names a text its output
    // must contain, so a refusal has to say why and not just exit. The year 1800 is refused with a
    // message that names 1902.
    for (const Case& c :
         std::vector<Case>{{"pair zodiac 鼠 牛", 0, "鼠与牛：六合（本机推算）"},
                           {"pair zodiac 鼠 猫", 1, "属相须是"},
                           {"pair blood AB O", 0, "配对血型：AB型与O型"},
                           {"pair star 白羊座 天秤座", 0, "对宫星座"},
                           {"number-luck 13800138000 --kind mobile", 0, "数理80"},
                           {"number-luck 12a", 1, "号码只能由数字组成"},
                           {"fingerprint xoxox", 0, "斗形纹2个"},
                           {"fingerprint xoxo", 1, "指纹代码出错"},
                           {"acrostic 平安喜乐 --seven --head", 0, "已完成"},
                           {"days 2012", 0, "2012年1月5日 农历12月(小)12日  星期四 冲羊(己未)煞东"},
                           {"days 1800", 1, "1902"}}) {
        const auto run = runNwb(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
        EXPECT_NE((c.exitCode == 0 ? run.out : run.err).find(c.inOutput), std::string::npos) << c.arguments;
    }
    const auto poem = runNwb("--json acrostic 平安喜乐 --seven --head");
    ASSERT_EQ(poem.lines.size(), 1u) << poem.err;
    ASSERT_EQ(poem.lines[0]["lines"].size(), 4u);
    EXPECT_EQ(poem.lines[0]["lines"][0].get<std::string>().substr(0, 3), "平");
    // The third argument sets the environment. Pointing NWB_POEM_LIBRARY at a file that does not
    // exist makes acrostic fail with exit 1 and a message, not print empty lines.
    const auto noLibrary = runNwb("acrostic 平安喜乐", "", "NWB_POEM_LIBRARY=/nonexistent/poems.db");
    EXPECT_EQ(noLibrary.exitCode, 1);
    EXPECT_NE(noLibrary.err.find("没有安装诗词库"), std::string::npos) << noLibrary.err;

    // The JSON form of days matches the text form: entry 1 is 5 January 2012, the same day as the
    // text line checked in the table above, and it also carries that day's officer.
    const auto days = runNwb("--json days 2012");
    ASSERT_EQ(days.lines.size(), 1u);
    EXPECT_EQ(days.lines[0]["days"][1]["date"], "2012-01-05");
    EXPECT_EQ(days.lines[0]["days"][1]["officer"], "除");
}

}  // namespace
}  // namespace nwb
