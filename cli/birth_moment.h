// The one way the commands read a birth moment (chart, pillars, report --birth).
#pragma once

#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb::cli {

// Reads "YYYY-MM-DD HH:MM[:SS]" (a "T" may stand for the blank) or the five numbers
// "YYYY MM DD hh mm" of the profile, leading zeros allowed. Throws CliError naming `what` when the
// text is neither, when the moment does not exist (2025-02-30, hour 24, minute 60), or when it
// lies outside the calendar (1901-02-19 00:00:00 to 2048-12-31 23:59:59).
CivilDateTime readBirthMoment(std::string_view text, std::string_view what);

// The profile's five texts of a moment: the year, then month, day, hour and minute in two digits.
struct ProfileTexts {
    std::string year, month, day, hour, minute;
};
ProfileTexts profileTextsOf(const CivilDateTime& moment);

}  // namespace nwb::cli
