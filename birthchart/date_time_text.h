// Gregorian dates and date-times as "YYYY-MM-DD" and "YYYY-MM-DD HH:MM:SS" texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb {

// "2012-02-04 18:22:24" (four-digit year with leading zeros, e.g. "0100-01-01 00:00:00").
std::string formatDateTime(const CivilDateTime& t);

// "2012-02-04".
std::string formatDate(const CivilDate& d);

// Reads "YYYY-MM-DD HH:MM:SS" (also "YYYY-MM-DD HH:MM" and "YYYY-MM-DDTHH:MM:SS"); nullopt for
// any other text or a date-time that does not exist.
std::optional<CivilDateTime> parseDateTime(std::string_view text);

// Reads "YYYY-MM-DD"; nullopt for any other text or a date that does not exist.
std::optional<CivilDate> parseDate(std::string_view text);

}  // namespace nwb
