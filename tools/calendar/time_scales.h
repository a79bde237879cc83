// Terrestrial Time and the civil time of China (UTC+8) for the calendar generator.
#pragma once

namespace caltool {

// A civil date and time of day, whole seconds.
struct CivilSecond {
    int year;
    int month;
    int day;
    int hour;
    int minute;
    int second;
};

// Returns the China Standard Time clock reading of the instant ttJd (a TT Julian date), rounded
// to the nearest second. Civil time is UTC (with its leap seconds) from
// 1961 through 2025 and UT1 = TT − ΔT (delta_t.h) before and after.
CivilSecond chinaTimeOf(double ttJd);

// Returns the TT Julian date of a China Standard Time moment; `hours` may carry fractions and
// run past 24. The inverse of chinaTimeOf up to the rounding.
double ttJdOf(int year, int month, int day, double hours);

}  // namespace caltool
