// Lunar months back to Gregorian days, the month grid with terms and festivals, and setting the
// computer's clock (through a recorder in place of the system call).
#include <gtest/gtest.h>

#include <cerrno>
#include <map>

#include "calendar_tool/calendar_tool_data.h"
#include "calendar_tool/lunar_months.h"
#include "calendar_tool/month_grid.h"
#include "calendar_tool/system_control.h"
#include "knowledge/data_file.h"

namespace nwb {
namespace {

TEST(LunarMonths, AYearWithALeapMonth) {
    const auto months = lunarMonthsOfYear(2012);
    ASSERT_EQ(months.size(), 13u);
    EXPECT_EQ(months[0].firstDay, (CivilDate{2012, 1, 23}));
    EXPECT_EQ(std::tuple(months[4].month, months[4].leap, months[4].firstDay),
              std::tuple(4, true, CivilDate{2012, 5, 21}));
    EXPECT_EQ(months[3].days, 30);
    EXPECT_EQ(lunarMonthsOfYear(2013).size(), 12u);
    EXPECT_TRUE(lunarMonthsOfYear(1900).empty());
    EXPECT_TRUE(lunarMonthsOfYear(2048).empty());
}

TEST(LunarMonths, EveryDayOfTheRangeComesBackFromItsLunarDate) {
    const std::int64_t first = julianDayNumber(lunarMonthsOfYear(kFirstLunarYear).front().firstDay);
    const auto last = lunarMonthsOfYear(kLastLunarYear).back();
    const std::int64_t end = julianDayNumber(last.firstDay) + last.days;
    for (std::int64_t day = first; day < end; ++day) {
        const CivilDate date = dateOfJulianDay(day);
        ASSERT_EQ(gregorianDateOfLunar(ChineseCalendar::lunarDateOf(date)), date)
            << date.year << '-' << date.month << '-' << date.day;
    }
    EXPECT_EQ(gregorianDateOfLunar({2012, 4, 4, true}), (CivilDate{2012, 5, 24}));
    EXPECT_EQ(gregorianDateOfLunar({2012, 5, 30, true}), std::nullopt);  // no leap 5th month
    EXPECT_EQ(gregorianDateOfLunar({2012, 4, 30, true}), std::nullopt);  // the leap 4th has 29 days
}

TEST(MonthGrid, DaysWithLunarNamesTermsAndFestivals) {
    const auto may = monthGrid(2012, 5);
    ASSERT_TRUE(may);
    ASSERT_EQ(may->size(), 31u);
    const MonthGridDay& twelfth = (*may)[11];
    EXPECT_EQ(twelfth.weekday, 7);
    EXPECT_EQ(twelfth.lunarDayName, "廿二");
    EXPECT_EQ(twelfth.lunarMonthDay, "四月廿二");
    EXPECT_EQ((*may)[23].lunarMonthDay, "闰四月初四");
    EXPECT_EQ((*may)[4].solarTerm, "立夏");
    EXPECT_EQ((*may)[19].solarTerm, "小满");
    EXPECT_EQ((*may)[0].festivals, std::vector<std::string>{"劳动节"});

    const auto january = monthGrid(2012, 1);
    ASSERT_TRUE(january);
    EXPECT_EQ((*january)[21].festivals, std::vector<std::string>{"除夕"});
    EXPECT_EQ((*january)[22].festivals, std::vector<std::string>{"春节"});
    EXPECT_EQ((*january)[0].festivals, (std::vector<std::string>{"元旦", "腊八节"}));
    // The leap month's 初五 is no 端午.
    const auto june = monthGrid(2012, 6);
    int dragonBoats = 0;
    for (const auto& month : {*may, *june})
        for (const MonthGridDay& day : month)
            for (const std::string& festival : day.festivals) dragonBoats += festival == "端午节";
    EXPECT_EQ(dragonBoats, 1);
    EXPECT_EQ(monthGrid(2012, 13), std::nullopt);
    EXPECT_EQ(monthGrid(2049, 1)->front().lunarDayName, "");
}

// The festival table serves the month grid and the fun tools' list alike: every row it names for
// the grid lands on exactly one day of a year, both on a Gregorian day and a lunar one (除夕 on the
// last day of a 29-day 腊月), and a day with both lists the Gregorian festival first.
TEST(MonthGrid, EveryFestivalNamedForTheGridFallsOnceAYear) {
    std::map<std::string, int> days;
    for (const DataRow& row : dataRows(festivalsFile())) {
        ASSERT_GE(row.fields.size(), 4u) << "line " << row.lineNumber;
        if (!row.fields[2].empty()) days[std::string(row.fields[2])] = 0;
    }
    ASSERT_EQ(days.size(), 23u);
    for (int month = 1; month <= 12; ++month) {
        const auto grid = monthGrid(2013, month);
        for (const MonthGridDay& day : *grid)
            for (const std::string& festival : day.festivals) ++days[festival];
    }
    for (const auto& [festival, count] : days) EXPECT_EQ(count, 1) << festival;
    EXPECT_EQ((*monthGrid(2020, 10))[0].festivals, (std::vector<std::string>{"国庆节", "中秋节"}));
}

TEST(SetLocalClock, SetsTheRealTimeClockOrSaysWhyNot) {
    std::vector<std::time_t> calls;
    auto succeed = [&calls](clockid_t clock, const timespec* value) {
        EXPECT_EQ(clock, CLOCK_REALTIME);
        calls.push_back(value->tv_sec);
        return 0;
    };
    const CivilDateTime moment{2012, 5, 12, 13, 12, 7};
    EXPECT_TRUE(setLocalClock(moment, succeed).ok());
    ASSERT_EQ(calls.size(), 1u);
    std::tm local{};
    localtime_r(&calls[0], &local);
    EXPECT_EQ(
        std::tuple(local.tm_year, local.tm_mon, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec),
        std::tuple(112, 4, 12, 13, 12, 7));

    auto refuse = [](int error) {
        return [error](clockid_t, const timespec*) {
            errno = error;
            return -1;
        };
    };
    const Status denied = setLocalClock(moment, refuse(EPERM));
    ASSERT_FALSE(denied.ok());
    EXPECT_NE(denied.error().find("没有修改系统时间的权限"), std::string::npos);
    const Status invalid = setLocalClock(moment, refuse(EINVAL));
    ASSERT_FALSE(invalid.ok());
    EXPECT_EQ(invalid.error().rfind("系统时间未修改：", 0), 0u);
    EXPECT_FALSE(setLocalClock({2012, 2, 30, 0, 0, 0}, succeed).ok());
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace
}  // namespace nwb
