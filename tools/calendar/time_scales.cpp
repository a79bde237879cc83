// TT <-> China Standard Time through UTC (1961-2025) or the ΔT table (outside those years).
#include "time_scales.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "delta_t.h"

namespace caltool {
namespace {

constexpr double kChinaOffsetDays = 8.0 / 24.0;
constexpr double kSecondsPerDay = 86400.0;

double decimalYearOf(double jd) { return 2000.0 + (jd - ERFA_DJ00) / ERFA_DJY; }

// Years in which civil time is UTC as kept by the leap-second table of ERFA (eraDat).
bool civilTimeIsUtc(double decimalYear) { return decimalYear >= 1961.0 && decimalYear < 2026.0; }

}  // namespace

CivilSecond chinaTimeOf(double ttJd) {
    const double whole = std::floor(ttJd);
    const double fraction = ttJd - whole;
    double ut1 = 0.0, ut2 = 0.0;
    const char* scale = "UT1";
    if (civilTimeIsUtc(decimalYearOf(ttJd))) {
        double tai1 = 0.0, tai2 = 0.0;
        eraTttai(whole, fraction, &tai1, &tai2);
        eraTaiutc(tai1, tai2, &ut1, &ut2);
        scale = "UTC";
    } else {
        ut1 = whole;
        ut2 = fraction - deltaT(decimalYearOf(ttJd)) / kSecondsPerDay;
    }
    int year = 0, month = 0, day = 0, hms[4] = {};
    // Zero decimals: ERFA rounds to the nearest second, carrying into the next minute or day.
    eraD2dtf(scale, 0, ut1, ut2, &year, &month, &day, hms);

    // Add the eight hours of China Standard Time on whole days and seconds (a leap second
    // 23:59:60 UTC is shown as the second before it).
    double mjd0 = 0.0, mjd = 0.0;
    eraCal2jd(year, month, day, &mjd0, &mjd);
    int secondOfDay = hms[0] * 3600 + hms[1] * 60 + (hms[2] == 60 ? 59 : hms[2]) + 8 * 3600;
    if (secondOfDay >= 86400) {
        secondOfDay -= 86400;
        mjd += 1.0;
    }
    double dayFraction = 0.0;
    eraJd2cal(mjd0, mjd, &year, &month, &day, &dayFraction);
    return {year, month, day, secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60};
}

double ttJdOf(int year, int month, int day, double hours) {
    double mjd0 = 0.0, mjd = 0.0;
    eraCal2jd(year, month, day, &mjd0, &mjd);
    const double utJd = mjd0 + mjd + hours / 24.0 - kChinaOffsetDays;
    const double decimalYear = decimalYearOf(utJd);
    double ttMinusUt = deltaT(decimalYear);
    if (civilTimeIsUtc(decimalYear)) {
        double leapSeconds = 0.0;  // TAI − UTC
        eraDat(year, month, day, 0.5, &leapSeconds);
        ttMinusUt = 32.184 + leapSeconds;
    }
    return utJd + ttMinusUt / kSecondsPerDay;
}

}  // namespace caltool
