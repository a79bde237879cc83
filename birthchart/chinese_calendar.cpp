// The calendar operations over the compiled-in term and lunar-month tables.
#include "birthchart/chinese_calendar.h"

#include <algorithm>
#include <array>

#include "birthchart/calendar_tables.h"
#include "birthchart/solar_term.h"
#include "birthchart/zodiac.h"

namespace nwb {
namespace {

namespace tables = calendar_tables;

// The term moments of a Gregorian year in time order: 小寒 at position 0, 立春 at 2, the
// sectional terms (节) at the even positions. The caller ensures the year is carried.
const std::int64_t* termsOfYear(int year) {
    return tables::termMoments().data() + static_cast<std::size_t>(year - tables::kFirstTermYear) * 24;
}

// Year pillar: index (Y − 4) mod 60 for the Gregorian year, the previous one before 立春.
SixtyCycle yearPillar(int year, const std::int64_t* terms, std::int64_t moment) {
    const bool beforeSpring = moment < terms[SolarTerm::fromNumber(1).positionInYear()];
    return SixtyCycle::fromIndex(year - 4 - (beforeSpring ? 1 : 0));
}

// Months counted from the 寅 month (0) by the latest sectional term at or before the moment:
// 立春 0 (寅), 惊蛰 1 (卯), ..., 大雪 10 (子), 小寒 11 (丑); before 小寒 the 子 month (10) of
// the previous 大雪 still runs.
int monthsSinceYin(const std::int64_t* terms, std::int64_t moment) {
    int passed = 0;  // sectional terms of the year at or before the moment, 小寒 first
    while (passed < 12 && terms[2 * passed] <= moment) ++passed;
    // 0 passed: 子 (10); 1 (小寒): 丑 (11); 2 (立春): 寅 (0); ... 12 (大雪): 子 (10).
    return (passed + 10) % 12;
}

// Month pillar: the 寅 month of a 甲 or 己 year is 丙寅, of 乙/庚 戊寅, of 丙/辛 庚寅, of 丁/壬
// 壬寅, of 戊/癸 甲寅 (五虎遁); the later months run on in the cycle. 丙寅 is pair 2 and each
// step of the year stem moves the 寅 month twelve pairs on.
SixtyCycle monthPillar(HeavenStem yearStem, int sinceYin) {
    return SixtyCycle::fromIndex(12 * (yearStem.index() % 5) + 2 + sinceYin);
}

// Day pillar by Julian day number: 2000-01-01 (JDN 2451545) is 戊午, index 54.
SixtyCycle dayPillar(std::int64_t jdn) { return SixtyCycle::fromIndex(static_cast<int>((jdn + 49) % 60)); }

// Hour pillar: the 子 hour of a 甲 or 己 day is 甲子, of 乙/庚 丙子, of 丙/辛 戊子, of 丁/壬 庚子,
// of 戊/癸 壬子 (五鼠遁); the later hours run on in the cycle. 甲子 is pair 0 and each step of
// the day stem moves the 子 hour twelve pairs on.
SixtyCycle hourPillar(HeavenStem dayStem, int hoursSinceZi) {
    return SixtyCycle::fromIndex(12 * (dayStem.index() % 5) + hoursSinceZi);
}

}  // namespace

std::optional<PillarCycles> ChineseCalendar::pillarCycles(const CivilDateTime& moment) const {
    if (!isValidDateTime(moment)) return std::nullopt;
    if (!covers(moment)) return std::nullopt;
    const std::int64_t seconds = momentSeconds(moment);

    const std::int64_t* terms = termsOfYear(moment.year);
    const SixtyCycle year = yearPillar(moment.year, terms, seconds);
    const SixtyCycle month = monthPillar(year.stem(), monthsSinceYin(terms, seconds));

    std::int64_t jdn = julianDayNumber(moment.date());
    int hoursSinceZi = (moment.hour + 1) / 2;  // 23:00 and 00:00 both 子 (0 or 12)
    if (moment.hour == 23) {
        if (m_rules.dayChange == DayChange::At23) {
            ++jdn;
            hoursSinceZi = 0;
        }
        // AtMidnight: 12 continues the hour cycle of the same day, after the 亥 hour (11).
    }
    const SixtyCycle day = dayPillar(jdn);
    const SixtyCycle hour = hourPillar(day.stem(), hoursSinceZi);
    return PillarCycles{year, month, day, hour};
}

FourPillars ChineseCalendar::fourPillars(const CivilDateTime& moment) const {
    const std::optional<PillarCycles> cycles = pillarCycles(moment);
    if (!cycles) return {};
    // The sixty names made once: a chart of every hour of 150 years asks for millions of them.
    static const std::array<std::string, 60> names = [] {
        std::array<std::string, 60> made;
        for (int index = 0; index < 60; ++index)
            made[index] = std::string(SixtyCycle::fromIndex(index).name());
        return made;
    }();
    const PillarCycles& c = *cycles;
    return {names[c[0].index()], names[c[1].index()], names[c[2].index()], names[c[3].index()]};
}

std::string ChineseCalendar::pillarName(int index) {
    if (index < 1 || index > 60) return {};
    return std::string(SixtyCycle::fromIndex(index - 1).name());
}

std::optional<SixtyCycle> ChineseCalendar::pillarOfName(std::string_view name) {
    for (int index = 0; index < 60; ++index) {
        if (SixtyCycle::fromIndex(index).name() == name) return SixtyCycle::fromIndex(index);
    }
    return std::nullopt;
}

LunarDate ChineseCalendar::lunarDateOf(const CivilDate& date) {
    if (!isValidDate(date) || date < kFirstDay || date > kLastDay) return {};
    const std::int64_t jdn = julianDayNumber(date);
    const auto months = tables::lunarMonths();
    // The last month whose first day is not after the date.
    const auto after =
        std::upper_bound(months.begin(), months.end(), jdn,
                         [](std::int64_t day, const auto& month) { return day < month.firstDay; });
    const tables::LunarMonth& month = *(after - 1);
    return {month.year, month.month, static_cast<int>(jdn - month.firstDay) + 1, month.leap};
}

ZodiacAnimal ChineseCalendar::zodiacAnimalOf(int year) {
    const int position = wrapIndex(year - 4, 12);
    return {std::string(kZodiacAnimals[position]), position + 1};
}

ZodiacAnimal ChineseCalendar::zodiacAnimalOfYearPillar(SixtyCycle yearPillar) {
    const int position = yearPillar.branch().index();
    return {std::string(kZodiacAnimals[position]), position + 1};
}

std::vector<CivilDateTime> ChineseCalendar::newMoonsBetween(const CivilDate& from, const CivilDate& to) {
    std::vector<CivilDateTime> moons;
    if (!isValidDate(from) || !isValidDate(to)) return moons;
    const std::int64_t first = momentSeconds({from.year, from.month, from.day, 0, 0, 0});
    const std::int64_t last = momentSeconds({to.year, to.month, to.day, 23, 59, 59});
    const auto all = tables::newMoonMoments();
    for (auto it = std::lower_bound(all.begin(), all.end(), first); it != all.end() && *it <= last; ++it)
        moons.push_back(dateTimeOfMoment(*it));
    return moons;
}

CivilDateTime ChineseCalendar::solarTermMoment(int year, int n) {
    if (year < kFirstTermYear || year > kLastTermYear || n < 1 || n > 24) return kNoMoment;
    return dateTimeOfMoment(tables::termMoment(year, SolarTerm::fromNumber(n)));
}

}  // namespace nwb
