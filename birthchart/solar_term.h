// The twenty-four solar terms as a small value type, numbered as the calendar engine counts them.
#pragma once

#include <array>
#include <string_view>

namespace nwb {

// A solar term by its number 1..24 counted from 立春: 1 立春 (solar longitude 315°), 2 雨水, ...,
// 22 冬至, 23 小寒, 24 大寒. Within one Gregorian year 23 and 24 fall in January, before 1.
// Odd numbers are the twelve sectional terms (节) that open the months of the pillars; even
// numbers are the principal terms (中气) that fix the lunar months.
class SolarTerm {
public:
    static constexpr std::array<std::string_view, 24> kNames = {
        "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至", "小暑", "大暑",
        "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒"};

    // Any integer; wraps into 1..24.
    static constexpr SolarTerm fromNumber(int number) { return SolarTerm(((number - 1) % 24 + 24) % 24 + 1); }

    constexpr int number() const { return m_number; }
    constexpr std::string_view name() const { return kNames[m_number - 1]; }
    constexpr bool isSectional() const { return m_number % 2 == 1; }
    constexpr bool isPrincipal() const { return m_number % 2 == 0; }
    // Apparent solar longitude of the term in degrees, 0 <= result < 360.
    constexpr int longitude() const { return (315 + 15 * (m_number - 1)) % 360; }
    constexpr SolarTerm next(int steps) const { return fromNumber(m_number + steps); }
    // Position in the time order of a Gregorian year: 0 for 小寒, 1 for 大寒, 2 for 立春 .. 23 for 冬至.
    constexpr int positionInYear() const { return (m_number + 1) % 24; }
    friend constexpr bool operator==(SolarTerm, SolarTerm) = default;

private:
    constexpr explicit SolarTerm(int number) : m_number(number) {}
    int m_number;
};

}  // namespace nwb
