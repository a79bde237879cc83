// The baby's birth moment as a value (a date-time to the minute and what kind of date it is), and
// the one check that reads it from the five texts a person typed (year, month, day, hour, minute).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb {

// What the profile's date stands for (组合框出生日1).
enum class BirthKind {
    Birthday,  // 生日: the baby is born; the date is charted
    DueDate,   // 预产期: the expected date; charted, and the report says it is one
    Unknown,   // 未知: no date is used
};

// The kind's name as the profile shows it: "生日", "预产期", "未知".
std::string_view birthKindName(BirthKind kind);

// The kind a name stands for; nullopt for a text that names none.
std::optional<BirthKind> birthKindOfName(std::string_view name);

// A birth moment the calendar can chart: a real date-time inside ChineseCalendar::kFirstDay ..
// kLastDay, to the minute (seconds 0). checkBirthMoment makes one; the fields are not checked again.
struct BirthMoment {
    CivilDateTime time;
    BirthKind kind = BirthKind::Birthday;
    friend bool operator==(const BirthMoment&, const BirthMoment&) = default;
};

// The five texts of a birth moment, in the order they are given.
enum class BirthField { Year, Month, Day, Hour, Minute };

struct BirthMomentCheck {
    std::optional<BirthMoment> moment;    // the moment when the texts are valid
    BirthField field = BirthField::Year;  // the first text at fault, when they are not
    std::string message;                  // why, one Chinese sentence (UTF-8), when they are not
    std::string typed;  // the five texts as given, as 2025年02月30日12时00分, for a message that repeats them
    bool ok() const { return moment.has_value(); }
};

// A run of ASCII digits (leading zeros allowed) as a number; nullopt for an empty text, any other
// character, or a value of more than six significant digits.
std::optional<int> readDecimalDigits(std::string_view text);

// Reads the texts in the order year, month, day, hour, minute: each must be ASCII digits, the
// date must exist (no 30 February), the hour be 0..23 and the minute 0..59, and the moment must lie
// inside the days the calendar charts (ChineseCalendar::kFirstDay .. kLastDay); anything but
// digits is refused. A valid moment carries `kind`. Pure; safe from any thread.
BirthMomentCheck checkBirthMoment(std::string_view year, std::string_view month, std::string_view day,
                                  std::string_view hour, std::string_view minute,
                                  BirthKind kind = BirthKind::Birthday);

// The same checks and messages for a date-time already held as numbers (a date editor); its
// seconds are dropped. Pure; safe from any thread.
BirthMomentCheck checkBirthMoment(const CivilDateTime& time, BirthKind kind = BirthKind::Birthday);

// The moment as the profile's boxes show it, to the hour: 2012年05月12日09时 (the year as it
// is, the others in two digits).
std::string birthHourText(const CivilDateTime& time);

}  // namespace nwb
