// Lunar months from the calendar's table of month starts.
#include "calendar_tool/lunar_months.h"

#include "birthchart/calendar_tables.h"

namespace nwb {

std::vector<LunarMonthSpan> lunarMonthsOfYear(int lunarYear) {
    std::vector<LunarMonthSpan> spans;
    // Years outside the range give an empty list before the table is scanned.
    if (lunarYear < kFirstLunarYear || lunarYear > kLastLunarYear) return spans;
    const auto months = calendar_tables::lunarMonths();
    // Each month's length is the next month's first day minus its own, for example 2456030 −
    // 2456000 = 30. The table's last entry has no successor, so it is never listed.
    for (std::size_t i = 0; i + 1 < months.size(); ++i) {
        const auto& month = months[i];
        if (month.year != lunarYear) continue;
        spans.push_back({month.month, month.leap, dateOfJulianDay(month.firstDay),
                         static_cast<int>(months[i + 1].firstDay - month.firstDay)});
    }
    return spans;
}

std::optional<CivilDate> gregorianDateOfLunar(const LunarDate& lunar) {
    for (const LunarMonthSpan& span : lunarMonthsOfYear(lunar.year)) {
        // Both the month number and the leap flag must match, so a leap month is found only when
        // it is asked for as leap.
        if (span.month != lunar.month || span.leap != lunar.leap) continue;
        if (lunar.day < 1 || lunar.day > span.days) return std::nullopt;
        // Day 1 is the month's first Gregorian day itself, and each later day adds one day to it.
        return dateOfJulianDay(julianDayNumber(span.firstDay) + lunar.day - 1);
    }
    return std::nullopt;
}

}  // namespace nwb
