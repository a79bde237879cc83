// The calendar's compiled-in tables: solar-term moments, new moons and the lunar months built from them.
#pragma once

#include <cstdint>
#include <span>

#include "birthchart/solar_term.h"

namespace nwb::calendar_tables {

// Years whose 24 term moments are carried (China Standard Time).
constexpr int kFirstTermYear = 1880;
constexpr int kLastTermYear = 2079;

// The moment (momentSeconds of its China Standard Time clock second) at which `term` of the
// Gregorian year begins. The caller ensures kFirstTermYear <= year <= kLastTermYear.
std::int64_t termMoment(int year, SolarTerm term);

// Every carried term moment in time order: 24 per year from kFirstTermYear, 小寒 first.
std::span<const std::int64_t> termMoments();

// Every carried new moon (momentSeconds, China Standard Time) in time order, late 1899 to 2050.
std::span<const std::int64_t> newMoonMoments();

// One month of the Chinese lunisolar calendar.
struct LunarMonth {
    std::int64_t firstDay;  // Julian day number of its first day (初一)
    int year;               // lunar year: the Gregorian year in which that year's 正月 begins
    int month;              // 1..12; a leap month has the number of the month before it
    bool leap;
};

// The lunar months from the 11th month of lunar 1899 to the last one the new moons close, in
// order; each month ends the day before the next one's firstDay.
std::span<const LunarMonth> lunarMonths();

}  // namespace nwb::calendar_tables
