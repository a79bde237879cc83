// Runs the real nwb binary's calendar commands and reads their JSON lines.
#include <gtest/gtest.h>

#include "tests/nwb_process.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace nwb {
namespace {

using test::NwbRun;
using test::runNwb;

TEST(CalendarCli, ChartGivesTheWholeChart) {
    const NwbRun run = runNwb("--json chart 2012 05 12 12 12");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1u);
    const nlohmann::json& chart = run.lines[0];
    EXPECT_EQ(chart["pillars"], nlohmann::json({"壬辰", "乙巳", "癸酉", "戊午"}));
    EXPECT_EQ(chart["elementText"], "水,土,木,火,水,金,土,火,");
    EXPECT_EQ(chart["counts"], nlohmann::json({{"金", 1}, {"木", 1}, {"水", 2}, {"火", 2}, {"土", 2}}));
    EXPECT_EQ(chart["missingElements"], "");
    EXPECT_EQ(chart["nayin"], nlohmann::json({"长流水", "佛灯火", "剑锋金", "天上火"}));
    EXPECT_EQ(chart["favourableLine"], "此八字无喜用神");
    ASSERT_EQ(chart["lines"].size(), 7u);
    EXPECT_EQ(chart["lines"][0], "属相： 龙");
    EXPECT_EQ(chart["lines"][1], "四柱： 壬辰年，乙巳月，癸酉日，戊午时");
}

TEST(CalendarCli, ChartAndPillarsReadStandardInput) {
    const NwbRun charts = runNwb("chart -", "2012 1 10 9 0\n2049 1 1 0 0\n");
    ASSERT_EQ(charts.exitCode, 0);
    ASSERT_EQ(charts.lines.size(), 2u);
    EXPECT_EQ(charts.lines[0]["favourableLine"], "此八字喜用神为:水  ");
    EXPECT_EQ(charts.lines[1]["pillars"], nlohmann::json({"", "", "", ""}));

    // A line that is no moment is reported and skipped; the command then fails.
    const NwbRun pillars = runNwb("pillars -", "1984-02-04 23:00:00\nnot a moment\n1984-02-04 23:30:00\n");
    EXPECT_EQ(pillars.exitCode, 1);
    ASSERT_EQ(pillars.lines.size(), 2u);
    EXPECT_EQ(pillars.lines[0]["moment"], "1984-02-04 23:00:00");
    EXPECT_EQ(pillars.lines[0]["pillars"], nlohmann::json({"癸亥", "乙丑", "己巳", "甲子"}));
    EXPECT_EQ(pillars.lines[1]["pillars"], nlohmann::json({"甲子", "丙寅", "己巳", "甲子"}));
}

TEST(CalendarCli, LunarOneDateAndARange) {
    const NwbRun one = runNwb("--json lunar 2012-05-24");
    ASSERT_EQ(one.lines.size(), 1u);
    EXPECT_EQ(
        one.lines[0],
        nlohmann::json({{"date", "2012-05-24"}, {"year", 2012}, {"month", 4}, {"day", 4}, {"leap", true}}));

    const NwbRun range = runNwb("lunar --from 2033-12-21 --to 2033-12-23");
    ASSERT_EQ(range.exitCode, 0);
    ASSERT_EQ(range.lines.size(), 3u);
    EXPECT_EQ(range.lines[1]["day"], 1);
    EXPECT_EQ(range.lines[1]["leap"], true);
    EXPECT_EQ(range.lines[2]["date"], "2033-12-23");
}

TEST(CalendarCli, TermsOfAYearAndARange) {
    const NwbRun one = runNwb("--json terms 2012");
    ASSERT_EQ(one.lines.size(), 1u);
    const nlohmann::json& terms = one.lines[0]["terms"];
    ASSERT_EQ(terms.size(), 24u);
    EXPECT_EQ(terms[0], nlohmann::json({{"n", 1}, {"name", "立春"}, {"moment", "2012-02-04 18:22:24"}}));
    EXPECT_EQ(terms[22]["moment"], "2012-01-06 06:43:56");

    const NwbRun range = runNwb("terms --from 2078 --to 2080");
    ASSERT_EQ(range.lines.size(), 3u);
    EXPECT_EQ(range.lines[2]["terms"][0]["moment"], "0100-01-01 00:00:00");
}

// The new moons of a range, one JSON object a line (published: 2023-01-22 04:53, 2023-02-20 15:06).
TEST(CalendarCli, NewMoonsOfARange) {
    const NwbRun run = runNwb("newmoons --from 2023-01-01 --to 2023-02-20");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[0], nlohmann::json({{"moment", "2023-01-22 04:53:15"}}));
    EXPECT_EQ(run.lines[1]["moment"], "2023-02-20 15:05:50");
    EXPECT_TRUE(runNwb("newmoons --from 2060-01-01 --to 2060-12-31").lines.empty());
    for (const char* arguments : {"newmoons --from 2023-02-01 --to 2023-01-01", "newmoons --from 2023-01-01",
                                  "newmoons --from 2023-13-01 --to 2024-01-01"}) {
        EXPECT_NE(runNwb(arguments).exitCode, 0) << arguments;
    }
}

TEST(CalendarCli, RejectsWhatItCannotRead) {
    for (const char* arguments : {"pillars 2012-13-01", "lunar 20120524", "terms twenty", "chart 2012 5 12",
                                  "lunar --from 2012-01-02 --to 2012-01-01", "lunar --from 2012-01-01"}) {
        EXPECT_NE(runNwb(arguments).exitCode, 0) << arguments;
    }
}

}  // namespace
}  // namespace nwb
