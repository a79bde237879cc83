// The compiled-in astronomical tables are whole and plausible, and the lunar months follow from them.
#include <gtest/gtest.h>

#include <map>

#include "birthchart/calendar_tables.h"
#include "birthchart/chinese_calendar.h"
#include "tests/birthchart/calendar_printers.h"

namespace nwb {
namespace {

namespace tables = calendar_tables;

constexpr double kDay = 86400.0;

TEST(CalendarTables, TermsRunInOrderTwentyFourEachYearFifteenDaysApart) {
    const auto terms = tables::termMoments();
    ASSERT_EQ(terms.size(), 24u * (tables::kLastTermYear - tables::kFirstTermYear + 1));
    for (std::size_t i = 1; i < terms.size(); ++i) {
        // The Sun takes 14.7 days (January) to 15.7 days (July) for 15° of longitude.
        const double gap = (terms[i] - terms[i - 1]) / kDay;
        ASSERT_GT(gap, 14.6) << "term " << i;
        ASSERT_LT(gap, 15.8) << "term " << i;
    }
    for (int year = tables::kFirstTermYear; year <= tables::kLastTermYear; ++year) {
        // Each year's rows lie in that year: 小寒 in early January, 冬至 in late December.
        const CivilDateTime first = dateTimeOfMoment(tables::termMoment(year, SolarTerm::fromNumber(23)));
        const CivilDateTime last = dateTimeOfMoment(tables::termMoment(year, SolarTerm::fromNumber(22)));
        EXPECT_EQ(first.year, year);
        EXPECT_EQ(first.month, 1);
        EXPECT_EQ(last.year, year);
        EXPECT_EQ(last.month, 12);
        EXPECT_GE(last.day, 21);
        EXPECT_LE(last.day, 23);
    }
}

TEST(CalendarTables, NewMoonsRunInOrderOneSynodicMonthApart) {
    const auto moons = tables::newMoonMoments();
    ASSERT_GT(moons.size(), 1850u);
    EXPECT_LT(dateTimeOfMoment(moons.front()), (CivilDateTime{1900, 1, 1, 0, 0, 0}));
    EXPECT_GT(dateTimeOfMoment(moons.back()), (CivilDateTime{2050, 1, 1, 0, 0, 0}));
    for (std::size_t i = 1; i < moons.size(); ++i) {
        // Synodic months run from about 29.26 to 29.83 days.
        const double gap = (moons[i] - moons[i - 1]) / kDay;
        ASSERT_GT(gap, 29.2) << "new moon " << i;
        ASSERT_LT(gap, 29.9) << "new moon " << i;
    }
}

TEST(CalendarTables, LunarYearsHaveTwelveOrThirteenMonthsOf29Or30Days) {
    const auto months = tables::lunarMonths();
    std::map<int, int> monthsPerYear;
    for (std::size_t i = 0; i + 1 < months.size(); ++i) {
        const auto length = months[i + 1].firstDay - months[i].firstDay;
        ASSERT_TRUE(length == 29 || length == 30) << "month " << i;
        ++monthsPerYear[months[i].year];
        if (i > 0 && !months[i].leap) {
            EXPECT_EQ(months[i].month, months[i - 1].month % 12 + 1) << "month " << i;
        }
        if (months[i].leap) {
            EXPECT_EQ(months[i].month, months[i - 1].month) << "month " << i;
        }
    }
    for (int year = 1900; year <= 2048; ++year) {
        EXPECT_TRUE(monthsPerYear[year] == 12 || monthsPerYear[year] == 13) << year;
    }
}

// The generated moments themselves, to the nearest second (see the generator's check output).
TEST(CalendarTables, KnownTermMoments) {
    struct Case {
        int year, n;
        CivilDateTime moment;
    };
    const Case cases[] = {
        {2012, 1, {2012, 2, 4, 18, 22, 24}},     // 立春
        {2012, 23, {2012, 1, 6, 6, 43, 56}},     // 小寒, 06:43:55.7
        {1984, 1, {1984, 2, 4, 23, 18, 44}},     // 立春
        {2012, 22, {2012, 12, 21, 19, 11, 37}},  // 冬至, 19:11:36.5
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChineseCalendar::solarTermMoment(c.year, c.n), c.moment) << c.year << " term " << c.n;
    }
}

}  // namespace
}  // namespace nwb
