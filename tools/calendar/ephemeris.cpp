// Apparent Sun and Moon longitudes from ERFA (Earth, precession-nutation, aberration) and libnova (ELP
// 2000-82B).
#include "ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <cmath>

namespace caltool {
namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kKmPerAu = ERFA_DAU / 1000.0;

// What every apparent place at one instant shares: the Earth's barycentric state and the
// rotation from the GCRS to the true ecliptic and equinox of date.
struct ObserverFrame {
    double earthBary[2][3];   // Earth barycentric position (au) and velocity (au/day), BCRS
    double earthHelio[2][3];  // Earth heliocentric position and velocity
    double toEclipticOfDate[3][3];
};

ObserverFrame observerAt(double ttJd) {
    ObserverFrame frame{};
    // TDB and TT differ by under 2 ms, far below what a solar term or a new moon needs.
    eraEpv00(ttJd, 0.0, frame.earthHelio, frame.earthBary);

    double npb[3][3];  // GCRS -> true equator and equinox of date (IAU 2006/2000A)
    eraPnm06a(ttJd, 0.0, npb);
    double dpsi = 0.0, deps = 0.0;
    eraNut06a(ttJd, 0.0, &dpsi, &deps);
    const double trueObliquity = eraObl06(ttJd, 0.0) + deps;
    double toEcliptic[3][3];
    eraIr(toEcliptic);
    eraRx(trueObliquity, toEcliptic);
    eraRxr(toEcliptic, npb, frame.toEclipticOfDate);
    return frame;
}

// The longitude of date of a geocentric GCRS direction.
double longitudeOfDate(ObserverFrame& frame, double direction[3]) {
    double ofDate[3];
    eraRxp(frame.toEclipticOfDate, direction, ofDate);
    return eraAnp(std::atan2(ofDate[1], ofDate[0]));
}

// Applies annual aberration to a geocentric GCRS direction of a body seen from the moving Earth
// (the Sun) and returns its longitude of date.
double apparentLongitude(ObserverFrame frame, double geocentric[3]) {
    double distance = 0.0, direction[3];
    eraPn(geocentric, &distance, direction);

    double velocity[3];  // Earth barycentric velocity in units of c
    eraSxp(ERFA_AULT / kSecondsPerDay, frame.earthBary[1], velocity);
    const double inverseLorentz = std::sqrt(1.0 - eraPdp(velocity, velocity));
    const double sunDistance = eraPm(frame.earthHelio[0]);
    double aberrated[3];
    eraAb(direction, velocity, sunDistance, inverseLorentz, aberrated);

    return longitudeOfDate(frame, aberrated);
}

// Geocentric GCRS position of the Moon in au from ELP 2000-82B, which libnova gives in km
// referred to the mean ecliptic and equinox of J2000.
void moonGeocentricFull(double ttJd, double gcrs[3]) {
    ln_rect_posn moon{};
    ln_get_lunar_geo_posn(ttJd, &moon, 0.0);
    double ecliptic[3] = {moon.X / kKmPerAu, moon.Y / kKmPerAu, moon.Z / kKmPerAu};
    double gcrsToJ2000Ecliptic[3][3];
    eraEcm06(ERFA_DJ00, 0.0, gcrsToJ2000Ecliptic);
    eraTrxp(gcrsToJ2000Ecliptic, ecliptic, gcrs);
}

void moonGeocentricShort(double ttJd, double gcrs[3]) {
    double pv[2][3];
    eraMoon98(ttJd, 0.0, pv);
    eraCp(pv[0], gcrs);
}

template <typename MoonPosition>
double apparentMoon(double ttJd, MoonPosition moonAt) {
    ObserverFrame frame = observerAt(ttJd);
    double position[3];
    moonAt(ttJd, position);
    // Light-time: we see the Moon where it was, relative to the Earth, about 1.3 s earlier
    // (about 0.7"). The Earth and the Moon move round the Sun together, so the annual aberration
    // that the Sun takes (about 20.5") does not apply: the geocentric position at the earlier
    // instant already is the apparent one.
    const double lightTimeDays = eraPm(position) * ERFA_AULT / kSecondsPerDay;
    moonAt(ttJd - lightTimeDays, position);
    double distance = 0.0, direction[3];
    eraPn(position, &distance, direction);
    return longitudeOfDate(frame, direction);
}

}  // namespace

double apparentSunLongitude(double ttJd) {
    ObserverFrame frame = observerAt(ttJd);
    // Light-time: the light seen at ttJd left the Sun about 499 s earlier; iterate twice.
    double earthToSun[3];
    double lightTimeDays = 0.0;
    for (int i = 0; i < 2; ++i) {
        double helio[2][3], bary[2][3];
        eraEpv00(ttJd - lightTimeDays, 0.0, helio, bary);
        double sunBary[3];
        eraPmp(bary[0], helio[0], sunBary);  // Sun = Earth barycentric − Earth heliocentric
        eraPmp(sunBary, frame.earthBary[0], earthToSun);
        lightTimeDays = eraPm(earthToSun) * ERFA_AULT / kSecondsPerDay;
    }
    return apparentLongitude(frame, earthToSun);
}

double apparentMoonLongitude(double ttJd) { return apparentMoon(ttJd, moonGeocentricFull); }

double apparentMoonLongitudeShortSeries(double ttJd) { return apparentMoon(ttJd, moonGeocentricShort); }

}  // namespace caltool
