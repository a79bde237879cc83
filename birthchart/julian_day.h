// Gregorian dates and times of day, with the Julian day number as the one pivot for date arithmetic.
#pragma once

#include <compare>
#include <cstdint>

namespace nwb {

// A Gregorian calendar date (proleptic before 1582). Fields are not checked; see isValidDate.
struct CivilDate {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// A Gregorian date and a time of day to the second, in the local time the caller means
// (China Standard Time for the calendar). Fields are not checked; see isValidDateTime.
struct CivilDateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59
    constexpr CivilDate date() const { return {year, month, day}; }
    friend constexpr auto operator<=>(const CivilDateTime&, const CivilDateTime&) = default;
};

constexpr bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days in the month, or 0 when the month is not 1..12.
constexpr int daysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Years 1..9999, a real month and a day that exists in it.
constexpr bool isValidDate(const CivilDate& d) {
    return d.year >= 1 && d.year <= 9999 && d.day >= 1 && d.day <= daysInMonth(d.year, d.month);
}

constexpr bool isValidDateTime(const CivilDateTime& t) {
    return isValidDate(t.date()) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
           t.second >= 0 && t.second <= 59;
}

// The Julian day number of a Gregorian date (2000-01-01 is 2451545); any year, no check.
constexpr std::int64_t julianDayNumber(const CivilDate& d) {
    // Count from March so that the leap day ends the year (Fliegel and Van Flandern's method).
    const std::int64_t a = (14 - d.month) / 12;
    const std::int64_t y = d.year + 4800 - a;
    const std::int64_t m = d.month + 12 * a - 3;
    return d.day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The Gregorian date of a Julian day number (the inverse of julianDayNumber for jdn >= 0).
constexpr CivilDate dateOfJulianDay(std::int64_t jdn) {
    const std::int64_t a = jdn + 32044;
    const std::int64_t b = (4 * a + 3) / 146097;
    const std::int64_t c = a - 146097 * b / 4;
    const std::int64_t d = (4 * c + 3) / 1461;
    const std::int64_t e = c - 1461 * d / 4;
    const std::int64_t m = (5 * e + 2) / 153;
    return {static_cast<int>(100 * b + d - 4800 + m / 10), static_cast<int>(m + 3 - 12 * (m / 10)),
            static_cast<int>(e - (153 * m + 2) / 5 + 1)};
}

constexpr std::int64_t kSecondsPerDay = 86400;

// A moment as one count: Julian day number × 86400 + seconds since that day's midnight.
constexpr std::int64_t momentSeconds(const CivilDateTime& t) {
    return julianDayNumber(t.date()) * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

// The inverse of momentSeconds for non-negative counts.
constexpr CivilDateTime dateTimeOfMoment(std::int64_t seconds) {
    const CivilDate d = dateOfJulianDay(seconds / kSecondsPerDay);
    const int ofDay = static_cast<int>(seconds % kSecondsPerDay);
    return {d.year, d.month, d.day, ofDay / 3600, ofDay / 60 % 60, ofDay % 60};
}

}  // namespace nwb
