// The ΔT table: measured values up to 2025, a prediction after that.
#include "delta_t.h"

#include <array>
#include <cstddef>

namespace caltool {
namespace {

struct DeltaTRow {
    double year;     // decimal year, the row holds the value at its start
    double seconds;  // ΔT = TT − UT1
};

// Sources:
// - 1860 to 1998, every second year: the long-established table of Morrison & Stephenson and the
//   IERS as printed in Meeus, "Astronomical Algorithms" (2nd ed., 1998), table 10.A.
// - 1999 to 2025, every year: IERS measurements, ΔT = 32.184 s + (TAI − UTC) − (UT1 − UTC)
//   at the start of the year (IERS Bulletins B and C).
// - 2030 to 2080: prediction ΔT = 69.14 + 0.1 t + 0.0031 t² with t = year − 2025, i.e. the slow
//   rate of the last decade plus the long-term tidal braking of about 31 s per century squared
//   (Stephenson & Morrison). The years ahead are uncertain by several seconds either way; the
//   generator uses this table only where civil time is not UTC (before 1961 and from 2026).
constexpr std::array kDeltaT = {
    DeltaTRow{1860, 7.9},   DeltaTRow{1862, 7.5},   DeltaTRow{1864, 6.4},   DeltaTRow{1866, 5.4},
    DeltaTRow{1868, 2.9},   DeltaTRow{1870, 1.6},   DeltaTRow{1872, -1.0},  DeltaTRow{1874, -2.7},
    DeltaTRow{1876, -3.6},  DeltaTRow{1878, -4.7},  DeltaTRow{1880, -5.4},  DeltaTRow{1882, -5.2},
    DeltaTRow{1884, -5.5},  DeltaTRow{1886, -5.6},  DeltaTRow{1888, -5.8},  DeltaTRow{1890, -5.9},
    DeltaTRow{1892, -6.2},  DeltaTRow{1894, -6.4},  DeltaTRow{1896, -6.1},  DeltaTRow{1898, -4.7},
    DeltaTRow{1900, -2.7},  DeltaTRow{1902, 0.0},   DeltaTRow{1904, 2.6},   DeltaTRow{1906, 5.4},
    DeltaTRow{1908, 7.7},   DeltaTRow{1910, 10.5},  DeltaTRow{1912, 13.4},  DeltaTRow{1914, 16.0},
    DeltaTRow{1916, 18.2},  DeltaTRow{1918, 20.2},  DeltaTRow{1920, 21.2},  DeltaTRow{1922, 22.4},
    DeltaTRow{1924, 23.5},  DeltaTRow{1926, 23.9},  DeltaTRow{1928, 24.3},  DeltaTRow{1930, 24.0},
    DeltaTRow{1932, 23.9},  DeltaTRow{1934, 23.9},  DeltaTRow{1936, 23.7},  DeltaTRow{1938, 24.0},
    DeltaTRow{1940, 24.3},  DeltaTRow{1942, 25.3},  DeltaTRow{1944, 26.2},  DeltaTRow{1946, 27.3},
    DeltaTRow{1948, 28.2},  DeltaTRow{1950, 29.1},  DeltaTRow{1952, 30.0},  DeltaTRow{1954, 30.7},
    DeltaTRow{1956, 31.4},  DeltaTRow{1958, 32.2},  DeltaTRow{1960, 33.1},  DeltaTRow{1962, 34.0},
    DeltaTRow{1964, 35.0},  DeltaTRow{1966, 36.5},  DeltaTRow{1968, 38.3},  DeltaTRow{1970, 40.2},
    DeltaTRow{1972, 42.2},  DeltaTRow{1974, 44.5},  DeltaTRow{1976, 46.5},  DeltaTRow{1978, 48.5},
    DeltaTRow{1980, 50.5},  DeltaTRow{1982, 52.2},  DeltaTRow{1984, 53.8},  DeltaTRow{1986, 54.9},
    DeltaTRow{1988, 55.8},  DeltaTRow{1990, 56.9},  DeltaTRow{1992, 58.3},  DeltaTRow{1994, 60.0},
    DeltaTRow{1996, 61.6},  DeltaTRow{1998, 63.0},  DeltaTRow{1999, 63.47}, DeltaTRow{2000, 63.83},
    DeltaTRow{2001, 64.09}, DeltaTRow{2002, 64.30}, DeltaTRow{2003, 64.47}, DeltaTRow{2004, 64.57},
    DeltaTRow{2005, 64.69}, DeltaTRow{2006, 64.85}, DeltaTRow{2007, 65.15}, DeltaTRow{2008, 65.46},
    DeltaTRow{2009, 65.78}, DeltaTRow{2010, 66.07}, DeltaTRow{2011, 66.32}, DeltaTRow{2012, 66.60},
    DeltaTRow{2013, 66.91}, DeltaTRow{2014, 67.28}, DeltaTRow{2015, 67.64}, DeltaTRow{2016, 68.10},
    DeltaTRow{2017, 68.59}, DeltaTRow{2018, 68.97}, DeltaTRow{2019, 69.22}, DeltaTRow{2020, 69.36},
    DeltaTRow{2021, 69.36}, DeltaTRow{2022, 69.29}, DeltaTRow{2023, 69.20}, DeltaTRow{2024, 69.18},
    DeltaTRow{2025, 69.14}, DeltaTRow{2030, 69.72}, DeltaTRow{2035, 70.45}, DeltaTRow{2040, 71.34},
    DeltaTRow{2045, 72.38}, DeltaTRow{2050, 73.58}, DeltaTRow{2055, 74.93}, DeltaTRow{2060, 76.44},
    DeltaTRow{2065, 78.10}, DeltaTRow{2070, 79.92}, DeltaTRow{2075, 81.89}, DeltaTRow{2080, 84.02},
};

}  // namespace

double deltaT(double decimalYear) {
    if (decimalYear <= kDeltaT.front().year) return kDeltaT.front().seconds;
    if (decimalYear >= kDeltaT.back().year) return kDeltaT.back().seconds;
    std::size_t i = 1;
    while (kDeltaT[i].year < decimalYear) ++i;
    const DeltaTRow& a = kDeltaT[i - 1];
    const DeltaTRow& b = kDeltaT[i];
    return a.seconds + (b.seconds - a.seconds) * (decimalYear - a.year) / (b.year - a.year);
}

}  // namespace caltool
