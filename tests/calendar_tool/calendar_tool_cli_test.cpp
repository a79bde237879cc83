// Runs the real nwb binary's month and clock commands.
#include <gtest/gtest.h>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::runNwb;

// With --json the command prints a single JSON line. Its days array is indexed from 0, so index 11
// is 12 May. Without --json the plain grid starts with the year-month heading.
TEST(CalendarToolCli, MonthListsEachDayWithItsLunarDayTermAndFestivals) {
    const auto run = runNwb("--json month 2012-05");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    const nlohmann::json& days = run.lines[0]["days"];
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days[11]["date"], "2012-05-12");
    EXPECT_EQ(days[11]["weekday"], "星期六");
    EXPECT_EQ(days[11]["lunarDay"], "廿二");
    EXPECT_EQ(days[11]["lunar"]["name"], "四月廿二");
    EXPECT_EQ(days[23]["lunar"]["leap"], true);
    EXPECT_EQ(days[4]["solarTerm"], "立夏");
    EXPECT_EQ(days[0]["festivals"], nlohmann::json({"劳动节"}));

    const auto grid = runNwb("month 2012-05");
    ASSERT_EQ(grid.exitCode, 0);
    EXPECT_EQ(grid.out.rfind("2012年5月\n", 0), 0u);
    EXPECT_NE(grid.out.find("12 廿二"), std::string::npos);
    EXPECT_NE(grid.out.find(" 5 立夏"), std::string::npos);
    EXPECT_NE(grid.out.find("5月1日（四月十一）劳动节"), std::string::npos);
}

// The angles and the hour hand's endpoint match the ones the window test reads at 15:30:00.
TEST(CalendarToolCli, ClockGivesTheHandAngles) {
    const auto run = runNwb("--json clock 15:30:00");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(run.lines[0]["hour"]["angle"], 15);
    EXPECT_EQ(run.lines[0]["minute"]["angle"], 90);
    EXPECT_EQ(run.lines[0]["second"]["angle"], -90);
    EXPECT_EQ(run.lines[0]["hour"]["to"], nlohmann::json({108, 87}));
}

TEST(CalendarToolCli, BadInputIsRefusedWithAReason) {
    // Each input is an impossible month, a non-numeric month, hour 24 or a wrongly separated time.
    // The command must exit non-zero and its error must contain "not a".
    for (const char* arguments : {"month 2012-13", "month May", "clock 24:00:00", "clock 9.30"}) {
        const auto run = runNwb(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.err.find("not a"), std::string::npos) << arguments << ": " << run.err;
    }
}

}  // namespace
}  // namespace nwb
