// World clock texts and date-time arithmetic.
#include "calendar_tool/world_clocks.h"

#include "calendar_tool/calendar_card.h"
#include "calendar_tool/chinese_date_time_text.h"

namespace nwb {

// Converts the moment to an absolute second count with momentSeconds, shifts that count and turns
// it back with dateTimeOfMoment, so carries across day, month and year ends come from that pair.
CivilDateTime addSeconds(const CivilDateTime& moment, long long seconds) {
    return dateTimeOfMoment(momentSeconds(moment) + seconds);
}

long long secondsBetween(const CivilDateTime& from, const CivilDateTime& to) {
    return momentSeconds(to) - momentSeconds(from);
}

std::string worldClockText(const CivilDateTime& now, int offsetHours) {
    // Example: offset -8 subtracts 28800 seconds, and the weekday is taken from the shifted date
    // rather than from `now`.
    const CivilDateTime there = addSeconds(now, offsetHours * 3600LL);
    return formatChineseDateTime(there) + " " + weekdayName(weekdayOf(there.date()));
}

}  // namespace nwb
