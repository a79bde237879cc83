// Solving for the instants of solar terms and new moons, shared by the generator and its checks.
#pragma once

#include <cmath>

namespace caltool {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kDegree = kTwoPi / 360.0;

inline double wrapToPi(double angle) { return angle - kTwoPi * std::floor(angle / kTwoPi + 0.5); }

// Finds t near `guess` where angleAt(t) crosses zero (angles wrapped to ±π), by the secant method.
// `ratePerDay` is a rough rate of change that starts the search.
template <typename AngleAt>
double solveCrossing(double guess, double ratePerDay, AngleAt angleAt) {
    double t0 = guess;
    double f0 = wrapToPi(angleAt(t0));
    double t1 = t0 - f0 / ratePerDay;
    for (int i = 0; i < 50; ++i) {
        const double f1 = wrapToPi(angleAt(t1));
        if (f1 == f0) break;
        const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
        t0 = t1;
        f0 = f1;
        t1 = t2;
        if (std::fabs(t1 - t0) < 1e-9) break;  // well under a millisecond
    }
    return t1;
}

// Ecliptic longitude of term n (1 立春 at 315°, then every 15°), radians.
inline double termLongitude(int n) { return std::fmod(315.0 + 15.0 * (n - 1), 360.0) * kDegree; }

// A first guess of the TT Julian date of term n of `year`, a day or so off.
double solarTermGuess(int year, int n);

// TT Julian date at which the apparent solar longitude (`sunLongitude`, radians of TT) reaches
// that of term n of `year`.
template <typename SunLongitude>
double solarTermTt(int year, int n, SunLongitude sunLongitude) {
    const double target = termLongitude(n);
    return solveCrossing(solarTermGuess(year, n), 0.9856 * kDegree,
                         [&](double t) { return sunLongitude(t) - target; });
}

// TT Julian date of the new moon nearest `guess`: apparent longitudes of Moon and Sun equal.
template <typename MoonLongitude, typename SunLongitude>
double newMoonTt(double guess, MoonLongitude moonLongitude, SunLongitude sunLongitude) {
    return solveCrossing(guess, 12.19 * kDegree,
                         [&](double t) { return moonLongitude(t) - sunLongitude(t); });
}

}  // namespace caltool
