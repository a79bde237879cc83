// Checks the calendar tables against an independent ephemeris: Swiss Ephemeris with its JPL-based
// data files (Debian libswe-dev and swe-data). Used only here, never linked into the program.
//
// Usage: nwb_calendar_check TABLE_DIR [EPHEMERIS_DIR]
// Reads TABLE_DIR/solar_terms.inc and TABLE_DIR/new_moons.inc, solves every term and new moon
// again with Swiss Ephemeris, and prints per range of years the largest differences:
//   table−SE      the printed (rounded) moment against the Swiss Ephemeris instant, both on this
//                 generator's time scale (UTC 1961-2025, its own ΔT table outside);
//   generator−SE  the generator's unrounded instant against it (the ephemerides alone, in TT);
//   SE ΔT         the printed moment against the Swiss Ephemeris instant on Swiss Ephemeris' own
//                 ΔT, outside 1961-2025, where ΔT is a model and the two models differ.
// Exits 1 when, in 1961-2025, a computed instant lies more than a second from the Swiss Ephemeris
// one, or a printed moment more than a second and a half (the half second of rounding).
#include <swephexp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <vector>

#include "ephemeris.h"
#include "events.h"
#include "time_scales.h"

namespace caltool {
namespace {

constexpr double kSecondsPerDay = 86400.0;

// One printed moment: China Standard Time to the second, and for a term its year and number.
struct TableMoment {
    int year, month, day, hour, minute, second;
    int termNumber = 0;  // 0 for a new moon
};

std::vector<TableMoment> readRows(const std::string& path, bool terms) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "cannot read " << path << '\n';
        std::exit(2);
    }
    const std::regex row(terms ? R"(^\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\})"
                               : R"(^\{(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\})");
    std::vector<TableMoment> rows;
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, m, row)) continue;
        std::vector<int> v;
        for (std::size_t i = 1; i < m.size(); ++i) v.push_back(std::stoi(m[i]));
        if (terms) {
            rows.push_back({v[0], v[2], v[3], v[4], v[5], v[6], v[1]});
        } else {
            rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], 0});
        }
    }
    return rows;
}

double hoursOf(const TableMoment& t) { return t.hour + t.minute / 60.0 + t.second / 3600.0; }

// Swiss Ephemeris apparent geocentric longitude (true equinox of date), radians, at a TT date.
double sweLongitude(int body, double ttJd) {
    double xx[6];
    char error[AS_MAXCH];
    const int flags = swe_calc(ttJd, body, SEFLG_SWIEPH, xx, error);
    if (flags < 0 || !(flags & SEFLG_SWIEPH)) {
        std::cerr << "Swiss Ephemeris files not found or unusable: " << error << '\n';
        std::exit(2);
    }
    return xx[0] * kDegree;
}

double sweSun(double t) { return sweLongitude(SE_SUN, t); }
double sweMoon(double t) { return sweLongitude(SE_MOON, t); }

// Universal Time Julian date of a printed China Standard Time moment.
double utJdOf(const TableMoment& t) {
    return swe_julday(t.year, t.month, t.day, hoursOf(t) - 8.0, SE_GREG_CAL);
}

bool civilTimeIsUtc(int year) { return year >= 1961 && year <= 2025; }

struct Range {
    int first, last;
    double table = 0.0, generator = 0.0, sweDeltaT = 0.0;
    int count = 0;
};

std::vector<Range> ranges() { return {{1880, 1900}, {1901, 1960}, {1961, 2025}, {2026, 2050}, {2051, 2079}}; }

Range* rangeOf(std::vector<Range>& all, int year) {
    for (Range& r : all) {
        if (year >= r.first && year <= r.last) return &r;
    }
    return nullptr;
}

void keepLargest(double& largest, double value) {
    if (std::fabs(value) > std::fabs(largest)) largest = value;
}

// Compares one printed moment with the instant Swiss Ephemeris gives (sweTt) and the generator's
// own unrounded instant (ownTt).
void compare(Range& range, const TableMoment& t, double sweTt, double ownTt) {
    const double tableTt = ttJdOf(t.year, t.month, t.day, hoursOf(t));
    keepLargest(range.table, (tableTt - sweTt) * kSecondsPerDay);
    keepLargest(range.generator, (ownTt - sweTt) * kSecondsPerDay);
    if (!civilTimeIsUtc(t.year)) {
        char error[AS_MAXCH];
        const double sweUt = sweTt - swe_deltat_ex(sweTt, SEFLG_SWIEPH, error);
        keepLargest(range.sweDeltaT, (utJdOf(t) - sweUt) * kSecondsPerDay);
    }
    ++range.count;
}

void print(const char* what, const std::vector<Range>& all) {
    std::printf("%s\n  %-10s %7s %14s %16s %12s\n", what, "years", "count", "table-SE (s)",
                "generator-SE (s)", "SE dT (s)");
    for (const Range& r : all) {
        if (r.count == 0) continue;
        char deltaT[32] = "-";
        if (!civilTimeIsUtc(r.first)) std::snprintf(deltaT, sizeof deltaT, "%+.2f", r.sweDeltaT);
        std::printf("  %d-%d %7d %+14.2f %+16.2f %12s\n", r.first, r.last, r.count, r.table, r.generator,
                    deltaT);
    }
}

}  // namespace
}  // namespace caltool

int main(int argc, char** argv) {
    using namespace caltool;
    if (argc < 2) {
        std::cerr << "usage: nwb_calendar_check TABLE_DIR [EPHEMERIS_DIR]\n";
        return 2;
    }
    const std::string dir = argv[1];
    std::string ephemeris = argc > 2 ? argv[2] : "/usr/share/libswe/ephe";
    swe_set_ephe_path(ephemeris.data());

    std::vector<Range> terms = ranges();
    for (const TableMoment& t : readRows(dir + "/solar_terms.inc", true)) {
        Range* range = rangeOf(terms, t.year);
        if (!range) continue;
        const double sweTt = solarTermTt(t.year, t.termNumber, sweSun);
        compare(*range, t, sweTt, solarTermTt(t.year, t.termNumber, apparentSunLongitude));
    }
    std::vector<Range> moons = ranges();
    for (const TableMoment& t : readRows(dir + "/new_moons.inc", false)) {
        Range* range = rangeOf(moons, t.year);
        if (!range) continue;
        const double guess = ttJdOf(t.year, t.month, t.day, hoursOf(t));
        const double sweTt = newMoonTt(guess, sweMoon, sweSun);
        compare(*range, t, sweTt, newMoonTt(guess, apparentMoonLongitude, apparentSunLongitude));
    }
    swe_close();
    print("Solar terms", terms);
    print("New moons", moons);

    // In the years of UTC the computed instants must lie within a second of Swiss Ephemeris, and
    // the printed ones within that plus the half second of rounding.
    for (const Range* modern : {rangeOf(terms, 1990), rangeOf(moons, 1990)}) {
        if (std::fabs(modern->generator) > 1.0 || std::fabs(modern->table) > 1.5) {
            std::cerr << "a moment of 1961-2025 lies too far from Swiss Ephemeris\n";
            return 1;
        }
    }
    return 0;
}
