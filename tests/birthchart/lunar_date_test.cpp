// Lunar dates: the published calendar for every day of the range, leap months, range ends.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "birthchart/chinese_calendar.h"
#include "birthchart/date_time_text.h"
#include "tests/birthchart/calendar_printers.h"

namespace nwb {
namespace {

LunarDate lunar(CivilDate date) { return ChineseCalendar::lunarDateOf(date); }

TEST(LunarDateOf, GivesTheKnownDates) {
    struct Case {
        CivilDate date;
        LunarDate expected;
    };
    const Case cases[] = {
        {{2012, 5, 12}, {2012, 4, 22, false}},
        {{2012, 5, 24}, {2012, 4, 4, true}},  // a leap month carries the number it follows
        {{2012, 1, 10}, {2011, 12, 17, false}},
        {{2012, 1, 23}, {2012, 1, 1, false}},
        {{1901, 2, 19}, {1901, 1, 1, false}},     // first day of the range
        {{2048, 12, 31}, {2048, 11, 27, false}},  // last day of the range
        {{2048, 1, 1}, {2047, 11, 16, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(lunar(c.date), c.expected) << formatDate(c.date);
}

// Each leap month: the day before it, its first day, its last day and the month after it.
TEST(LunarDateOf, LeapMonths) {
    struct Case {
        CivilDate date;
        LunarDate expected;
    };
    const Case cases[] = {
        {{1984, 11, 22}, {1984, 10, 30, false}},
        {{1984, 11, 23}, {1984, 10, 1, true}},
        {{1984, 12, 21}, {1984, 10, 29, true}},
        {{1984, 12, 22}, {1984, 11, 1, false}},
        {{2012, 5, 20}, {2012, 4, 30, false}},
        {{2012, 5, 21}, {2012, 4, 1, true}},
        {{2012, 6, 18}, {2012, 4, 29, true}},
        {{2012, 6, 19}, {2012, 5, 1, false}},
        {{2014, 10, 23}, {2014, 9, 30, false}},
        {{2014, 10, 24}, {2014, 9, 1, true}},
        {{2014, 11, 21}, {2014, 9, 29, true}},
        {{2014, 11, 22}, {2014, 10, 1, false}},
        // 2033: the winter-solstice month is the 11th, the month after it the leap 11th (the "2033 problem").
        {{2033, 12, 21}, {2033, 11, 30, false}},
        {{2033, 12, 22}, {2033, 11, 1, true}},
        {{2034, 1, 19}, {2033, 11, 29, true}},
        {{2034, 1, 20}, {2033, 12, 1, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(lunar(c.date), c.expected) << formatDate(c.date);
}

TEST(LunarDateOf, ZeroOutsideTheRangeAndForImpossibleDates) {
    for (CivilDate date : {CivilDate{1901, 2, 18}, CivilDate{1900, 6, 1}, CivilDate{2049, 1, 1},
                           CivilDate{2012, 2, 30}, CivilDate{2012, 0, 1}}) {
        EXPECT_EQ(lunar(date), LunarDate{}) << formatDate(date);
    }
}

// One line of the published-calendar fixture.
struct PublishedYear {
    int year;
    CivilDate newYear;
    int leapMonth;
    std::vector<int> monthLengths;
};

std::vector<PublishedYear> readPublishedYears() {
    std::ifstream in(std::string(NWB_SOURCE_DIR) + "/tests/birthchart/data/lunar_years.tsv");
    std::vector<PublishedYear> years;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        PublishedYear y;
        std::string newYear;
        fields >> y.year >> newYear >> y.leapMonth;
        y.newYear = parseDate(newYear).value_or(CivilDate{});
        for (int length; fields >> length;) y.monthLengths.push_back(length);
        years.push_back(y);
    }
    return years;
}

// Every day from 1901-02-19 to 2048-12-31 against the published tables (lunar_years.tsv).
TEST(LunarDateOf, MatchesThePublishedCalendarEveryDay) {
    const std::vector<PublishedYear> years = readPublishedYears();
    ASSERT_EQ(years.size(), 149u);
    const std::int64_t lastDay = julianDayNumber(ChineseCalendar::kLastDay);
    std::int64_t day = julianDayNumber(years.front().newYear);
    ASSERT_EQ(dateOfJulianDay(day), ChineseCalendar::kFirstDay);
    int mismatches = 0;
    for (const PublishedYear& y : years) {
        if (day > lastDay) break;  // the file's last year only closes the range
        ASSERT_EQ(dateOfJulianDay(day), y.newYear) << y.year;
        int month = 0;
        for (std::size_t i = 0; i < y.monthLengths.size(); ++i) {
            const bool leap =
                y.leapMonth != 0 && month == y.leapMonth && i == static_cast<std::size_t>(month);
            if (!leap) ++month;
            for (int d = 1; d <= y.monthLengths[i] && day <= lastDay; ++d, ++day) {
                const LunarDate expected{y.year, month, d, leap};
                const LunarDate got = lunar(dateOfJulianDay(day));
                if (got != expected && ++mismatches <= 5) {
                    ADD_FAILURE() << formatDate(dateOfJulianDay(day)) << ": expected "
                                  << ::testing::PrintToString(expected) << ", got "
                                  << ::testing::PrintToString(got);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(day, lastDay);
}

}  // namespace
}  // namespace nwb
