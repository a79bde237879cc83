// Whether the five texts of a birth moment (year, month, day, hour, minute as a person typed them)
// name a moment the calendar can chart, and which text is at fault when they do not.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb {

// The five texts of a birth moment, in the order they are given.
enum class BirthField { Year, Month, Day, Hour, Minute };

struct BirthMomentCheck {
    std::optional<CivilDateTime> moment;  // the moment (seconds 0) when the texts are valid
    BirthField field = BirthField::Year;  // the first text at fault, when they are not
    std::string message;                  // why, one Chinese sentence (UTF-8), when they are not
    bool ok() const { return moment.has_value(); }
};

// A run of ASCII digits (leading zeros allowed) as a number; nullopt for an empty text, any other
// character, or a value of more than six significant digits.
std::optional<int> readDecimalDigits(std::string_view text);

// Checks the texts in the order year, month, day, hour, minute: each must be ASCII digits, the
// date must exist (no 30 February), the hour be 0..23 and the minute 0..59, and the moment must lie
// inside the days the calendar charts (ChineseCalendar::kFirstDay .. kLastDay); anything but
// digits is refused. Pure; safe from any thread.
BirthMomentCheck checkBirthMoment(std::string_view year, std::string_view month, std::string_view day,
                                  std::string_view hour, std::string_view minute);

}  // namespace nwb
