// ChineseCalendar: four pillars, pillar names, nayin, lunar dates, zodiac animals and solar-term moments.
//
// Moments are Gregorian local date-times to the second in China Standard Time (UTC+8). Texts are
// UTF-8, the names of the value types of sixty_cycle.h; the nayin of a pair is nayinName (nayin.h).
// Every operation is a pure computation over compiled-in tables: thread-safe, no state.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "birthchart/julian_day.h"
#include "birthchart/sixty_cycle.h"

namespace nwb {

// When the day pillar turns over. The program follows the school in which the 子 hour that
// starts at 23:00 already belongs to the next day.
enum class DayChange {
    At23,        // from 23:00:00 the next day's pillar (and its 子 hour)
    AtMidnight,  // the day pillar changes at 00:00; 23:00-23:59 is a 子 hour that continues
                 // the hour cycle from the 亥 hour of the same day
};

// Rules that differ between schools, passed to the calendar explicitly.
struct PillarRules {
    DayChange dayChange = DayChange::At23;  // the program's rule
};

// The four pillars as sexagenary values, in the order year, month, day, hour.
using PillarCycles = std::array<SixtyCycle, 4>;

// The four pillar texts (two characters each, e.g. 壬辰); all four empty outside the calendar's
// range.
struct FourPillars {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    bool empty() const { return year.empty(); }
    friend bool operator==(const FourPillars&, const FourPillars&) = default;
};

// A date of the Chinese lunisolar calendar; all zero and not leap when out of range.
struct LunarDate {
    int year = 0;   // the Gregorian year in which this lunar year's 正月 begins
    int month = 0;  // 1..12; a leap month carries the number of the month it follows
    int day = 0;    // 1..30
    bool leap = false;
    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

// A zodiac animal (one character) and its position 1..12 in 鼠牛虎兔龙蛇马羊猴鸡狗猪.
struct ZodiacAnimal {
    std::string animal;
    int position = 0;
};

class ChineseCalendar final {
public:
    // Pillars and lunar dates are defined from the first to the last day below, inclusive.
    static constexpr CivilDate kFirstDay{1901, 2, 19};
    static constexpr CivilDate kLastDay{2048, 12, 31};
    // Term moments are defined for these Gregorian years.
    static constexpr int kFirstTermYear = 1880;
    static constexpr int kLastTermYear = 2079;
    // What solarTermMoment returns outside kFirstTermYear..kLastTermYear.
    static constexpr CivilDateTime kNoMoment{100, 1, 1, 0, 0, 0};

    explicit ChineseCalendar(PillarRules rules = {}) : m_rules(rules) {}

    // The first and last moment the calendar charts: kFirstDay 00:00:00 .. kLastDay 23:59:59.
    static constexpr CivilDateTime kFirstMoment{kFirstDay.year, kFirstDay.month, kFirstDay.day, 0, 0, 0};
    static constexpr CivilDateTime kLastMoment{kLastDay.year, kLastDay.month, kLastDay.day, 23, 59, 59};
    static constexpr bool covers(const CivilDateTime& moment) {
        return kFirstMoment <= moment && moment <= kLastMoment;
    }

    // The pillars of a moment as values; nullopt for an invalid moment or one outside
    // kFirstDay 00:00:00 .. kLastDay 23:59:59.
    // Year: changes at the 立春 moment. Month: the latest sectional term (节) at or before the
    // moment. Day: continuous cycle, turning over as the rules say. Hour: two-hour branches from
    // 23:00 (子).
    std::optional<PillarCycles> pillarCycles(const CivilDateTime& moment) const;

    // `fourPillars`: the pillar texts of a moment, all empty where pillarCycles gives nullopt.
    FourPillars fourPillars(const CivilDateTime& moment) const;

    // `pillarName`: the text of sexagenary index 1..60 (1 甲子 .. 60 癸亥); empty otherwise.
    static std::string pillarName(int index);

    // The pair a pillar text names (甲子 → index 0); nullopt for a text that is no pillar.
    static std::optional<SixtyCycle> pillarOfName(std::string_view name);

    // `lunarDateOf`: the lunar date of a Gregorian date kFirstDay..kLastDay; zeros otherwise.
    static LunarDate lunarDateOf(const CivilDate& date);

    // `zodiacAnimalOf`: the animal at position (year − 4) mod 12, used as given (no 立春 or new
    // year adjustment): 2012 → 龙, position 5.
    static ZodiacAnimal zodiacAnimalOf(int year);

    // The animal of the branch of a year pillar (壬辰 → 龙, position 5), so that it always
    // agrees with the pillars of a birth (born 2012-01-10, before 立春, in a 辛卯 year: 兔).
    static ZodiacAnimal zodiacAnimalOfYearPillar(SixtyCycle yearPillar);

    // `solarTermMoment`: the China Standard Time second at which term n (1 立春 .. 24 大寒, the
    // term that falls in that Gregorian year) begins; kNoMoment for a year outside
    // kFirstTermYear..kLastTermYear or n outside 1..24.
    static CivilDateTime solarTermMoment(int year, int n);

    // The new moons (China Standard Time, to the nearest second) that fall on the days from
    // `from` through `to`, in order. The carried new moons run from late 1899 into 2050; days
    // outside them give none.
    static std::vector<CivilDateTime> newMoonsBetween(const CivilDate& from, const CivilDate& to);

private:
    PillarRules m_rules;
};

}  // namespace nwb
