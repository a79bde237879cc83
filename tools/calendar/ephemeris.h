// Apparent geocentric longitudes of the Sun and the Moon, the quantities the Chinese calendar is built on.
#pragma once

namespace caltool {

// Both functions take a Terrestrial Time Julian date and return the apparent geocentric ecliptic
// longitude in radians, 0 <= result < 2π, referred to the true equinox and the ecliptic of date:
// light-time, IAU 2006 precession and IAU 2000A nutation applied, and for the Sun the annual
// aberration (the Moon moves with the Earth and takes only its own light-time).

// The Sun from the Earth's position and velocity of ERFA's eraEpv00 (about 0.02" over 1900-2100).
double apparentSunLongitude(double ttJd);

// The Moon from the full ELP 2000-82B series (libnova, no truncation).
double apparentMoonLongitude(double ttJd);

// The Moon from ERFA's shorter eraMoon98 series, used only to cross-check the full series.
double apparentMoonLongitudeShortSeries(double ttJd);

}  // namespace caltool
