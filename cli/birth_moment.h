// The one way the commands read a birth moment (chart, pillars, report --birth).
#pragma once

#include <string_view>

#include "birthchart/birth_moment.h"
#include "birthchart/julian_day.h"

namespace nwb::cli {

// Reads "YYYY-MM-DD HH:MM[:SS]" (a "T" may stand for the blank) or the five numbers
// "YYYY MM DD hh mm" of the profile, leading zeros allowed. Throws CliError naming `what` when the
// text is neither, when the moment does not exist (2025-02-30, hour 24, minute 60), or when it
// lies outside the calendar (1901-02-19 00:00:00 to 2048-12-31 23:59:59).
CivilDateTime readBirthMoment(std::string_view text, std::string_view what);

// readBirthMoment as the birth of a baby (kind 生日), to the minute as the profile holds it: the
// seconds are dropped.
BirthMoment readBirth(std::string_view text, std::string_view what);

}  // namespace nwb::cli
