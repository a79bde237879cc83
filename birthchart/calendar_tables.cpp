// Compiles in the generated term and new-moon tables and derives the lunar months from them.
//
// All of this runs at compile time: the program parses nothing and computes no table at start-up.
#include "birthchart/calendar_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "birthchart/julian_day.h"

namespace nwb::calendar_tables {
namespace {

struct TermRow {
    int year, term, month, day, hour, minute, second;
};

struct MoonRow {
    int year, month, day, hour, minute, second;
};

constexpr TermRow kTermRows[] = {
#include "birthchart/generated/solar_terms.inc"
};

constexpr MoonRow kMoonRows[] = {
#include "birthchart/generated/new_moons.inc"
};

constexpr std::size_t kTermCount = std::size(kTermRows);
constexpr std::size_t kMoonCount = std::size(kMoonRows);
static_assert(kTermCount == 24 * (kLastTermYear - kFirstTermYear + 1), "24 terms for every carried year");

// The rows' date-times as seconds, computed when the program is compiled.
template <class Row, std::size_t N>
constexpr std::array<std::int64_t, N> momentsOf(const Row (&rows)[N]) {
    std::array<std::int64_t, N> moments{};
    for (std::size_t i = 0; i < N; ++i) {
        const Row& r = rows[i];
        moments[i] = momentSeconds({r.year, r.month, r.day, r.hour, r.minute, r.second});
    }
    return moments;
}

constexpr std::array<std::int64_t, kTermCount> kTermMoments = momentsOf(kTermRows);
constexpr std::array<std::int64_t, kMoonCount> kMoonMoments = momentsOf(kMoonRows);

// The day on which the official calendar dates a new moon or a principal term. From 1912
// through 1928 the calendar was reckoned for Beijing local time (116°25′ E, 14 min 20 s behind
// China Standard Time); before and after, for 120° E. Published tables for 1914, 1916 and 1920
// begin months on days that only Beijing time gives.
constexpr std::int64_t reckoningDay(std::int64_t moment) {
    constexpr std::int64_t kBeijingFrom = julianDayNumber({1912, 1, 1}) * kSecondsPerDay;
    constexpr std::int64_t kBeijingUntil = julianDayNumber({1929, 1, 1}) * kSecondsPerDay;
    constexpr std::int64_t kBeijingBehindSeconds = 14 * 60 + 20;
    if (moment >= kBeijingFrom && moment < kBeijingUntil) moment -= kBeijingBehindSeconds;
    return moment / kSecondsPerDay;
}

// Principal terms (中气) and winter solstices (冬至) as reckoning days, in time order.
constexpr std::size_t kPrincipalCount = kTermCount / 2;
constexpr std::array<std::int64_t, kPrincipalCount> kPrincipalDays = [] {
    std::array<std::int64_t, kPrincipalCount> days{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kTermCount; ++i) {
        if (kTermRows[i].term % 2 == 0) days[n++] = reckoningDay(kTermMoments[i]);
    }
    return days;
}();

constexpr std::size_t kYearCount = kTermCount / 24;
constexpr std::array<std::int64_t, kYearCount> kSolsticeDays = [] {
    std::array<std::int64_t, kYearCount> days{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < kTermCount; ++i) {
        if (kTermRows[i].term == 22) days[n++] = reckoningDay(kTermMoments[i]);
    }
    return days;
}();

constexpr std::array<std::int64_t, kMoonCount> kMonthFirstDays = [] {
    std::array<std::int64_t, kMoonCount> days{};
    for (std::size_t i = 0; i < kMoonCount; ++i) days[i] = reckoningDay(kMoonMoments[i]);
    return days;
}();

// Index of the month (new moon) that contains `day`, or -1 before the first.
constexpr int monthContaining(std::int64_t day) {
    const auto* after = std::upper_bound(kMonthFirstDays.begin(), kMonthFirstDays.end(), day);
    return static_cast<int>(after - kMonthFirstDays.begin()) - 1;
}

constexpr bool hasPrincipalTerm(int month) {
    const auto* first =
        std::lower_bound(kPrincipalDays.begin(), kPrincipalDays.end(), kMonthFirstDays[month]);
    return first != kPrincipalDays.end() && *first < kMonthFirstDays[month + 1];
}

// The official rules (GB/T 33661-2017, 农历的编算和颁行): a month begins on the day of a new
// moon; the month containing 冬至 is the 11th; when 13 months run from one 11th month to the
// next, the first of them without a principal term is the leap month and repeats the number of
// the month before it.
constexpr std::size_t kMonthCount = kMoonCount - 1;  // the last new moon only closes a month
struct MonthTable {
    std::array<LunarMonth, kMonthCount> months{};
    std::size_t count = 0;
};

constexpr MonthTable kMonthTable = [] {
    MonthTable table;
    int lunarYear = 0;
    for (std::size_t k = 0; k + 1 < kYearCount; ++k) {
        const int first = monthContaining(kSolsticeDays[k]);
        const int next = monthContaining(kSolsticeDays[k + 1]);
        if (first < 0 || next + 1 >= static_cast<int>(kMoonCount)) continue;  // not fully covered
        int leap = -1;
        if (next - first == 13) {
            for (int i = first + 1; i < next && leap < 0; ++i) {
                if (!hasPrincipalTerm(i)) leap = i;
            }
        }
        int number = 11;
        for (int i = first; i < next; ++i) {
            const bool isLeap = i == leap;
            if (i != first && !isLeap) number = number % 12 + 1;
            if (number == 1 && !isLeap) lunarYear = dateOfJulianDay(kMonthFirstDays[i]).year;
            // Months 11 and 12 before the first 正月 of the table belong to lunar year 1899.
            const int year = lunarYear != 0 ? lunarYear : dateOfJulianDay(kMonthFirstDays[first]).year;
            table.months[table.count++] = {kMonthFirstDays[i], year, number, isLeap};
        }
    }
    return table;
}();

}  // namespace

std::int64_t termMoment(int year, SolarTerm term) {
    return kTermMoments[static_cast<std::size_t>(year - kFirstTermYear) * 24 + term.positionInYear()];
}

std::span<const std::int64_t> termMoments() { return kTermMoments; }

std::span<const std::int64_t> newMoonMoments() { return kMoonMoments; }

std::span<const LunarMonth> lunarMonths() { return {kMonthTable.months.data(), kMonthTable.count}; }

}  // namespace nwb::calendar_tables
