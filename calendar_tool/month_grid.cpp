// The month grid, with the festival table of data/calendar_tool/festivals.tsv.
#include "calendar_tool/month_grid.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "birthchart/solar_term.h"
#include "calendar_tool/calendar_card.h"
#include "calendar_tool/calendar_tool_data.h"
#include "calendar_tool/lunar_names.h"
#include "knowledge/data_file.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

struct Festival {
    bool lunar = false;
    int month = 0;
    int day = 0;  // 0: the last day of that (lunar) month
    std::string name;
};

// A number of one or two places in Chinese numerals, as lunar dates write them: 五, 十, 十五,
// 二十, 二十三, 廿三, 三十; with 初 before a day up to ten (初八, 初十).
std::optional<int> chineseNumber(std::string_view text) {
    static constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四",
                                                                 "五", "六", "七", "八", "九"};
    auto digit = [&](std::string_view& rest) -> int {
        for (int d = 1; d <= 9; ++d)
            if (rest.starts_with(kDigits[d])) {
                rest.remove_prefix(kDigits[d].size());
                return d;
            }
        return 0;
    };
    if (text.starts_with("初")) text.remove_prefix(std::string_view("初").size());
    int tens = 0;
    if (text.starts_with("廿")) {
        text.remove_prefix(std::string_view("廿").size());
        tens = 2;
    } else {
        const int first = digit(text);
        if (!text.starts_with("十"))
            return first != 0 && text.empty() ? std::optional<int>(first) : std::nullopt;
        text.remove_prefix(std::string_view("十").size());
        tens = first == 0 ? 1 : first;
    }
    const int units = digit(text);
    if (!text.empty()) return std::nullopt;
    return tens * 10 + units;
}

// The date column as the grid places it: "MM/DD" for a Gregorian date, 农历<month>月<day> for a
// lunar one (month 正, 二 .. 十二 or 腊; day 初一 .. 三十, or 最后一天 for the month's last day).
// Nothing for a rule the grid does not place (第二个星期日, 清明节气当日).
std::optional<Festival> placedDate(std::string_view date) {
    if (date.size() == 5 && date[2] == '/') {
        const auto month = readWholeNumber<int>(date.substr(0, 2));
        const auto day = readWholeNumber<int>(date.substr(3, 2));
        if (!month || !day) return std::nullopt;
        return Festival{false, *month, *day, {}};
    }
    constexpr std::string_view kLunar = "农历", kMonth = "月", kLastDay = "最后一天";
    if (!date.starts_with(kLunar)) return std::nullopt;
    date.remove_prefix(kLunar.size());
    const std::size_t monthEnd = date.find(kMonth);
    if (monthEnd == std::string_view::npos) return std::nullopt;
    const std::string_view monthText = date.substr(0, monthEnd),
                           dayText = date.substr(monthEnd + kMonth.size());
    const std::optional<int> month = monthText == "正"   ? std::optional<int>(1)
                                     : monthText == "腊" ? std::optional<int>(12)
                                                         : chineseNumber(monthText);
    const std::optional<int> day = dayText == kLastDay ? std::optional<int>(0) : chineseNumber(dayText);
    if (!month || *month > 12 || !day || *day > 30) return std::nullopt;
    return Festival{true, *month, *day, {}};
}

// The rows of the festival table that name a grid entry (column `grid`), Gregorian festivals
// before lunar ones so a day that has both lists its Gregorian festival first.
const std::vector<Festival>& festivals() {
    static const std::vector<Festival> table = [] {
        std::vector<Festival> rows;
        for (const DataRow& row : dataRows(festivalsFile())) {
            if (row.fields.size() < 3 || row.fields[2].empty()) continue;
            std::optional<Festival> festival = placedDate(row.fields[0]);
            if (!festival) continue;
            festival->name = std::string(row.fields[2]);
            rows.push_back(std::move(*festival));
        }
        std::stable_partition(rows.begin(), rows.end(), [](const Festival& f) { return !f.lunar; });
        return rows;
    }();
    return table;
}

bool isLastLunarDay(const CivilDate& date, const LunarDate& lunar) {
    const LunarDate next = ChineseCalendar::lunarDateOf(dateOfJulianDay(julianDayNumber(date) + 1));
    return next.year != 0 && (next.month != lunar.month || next.leap != lunar.leap);
}

}  // namespace

std::optional<std::vector<MonthGridDay>> monthGrid(int year, int month) {
    if (!isValidDate({year, month, 1})) return std::nullopt;
    std::vector<MonthGridDay> days;
    const int count = daysInMonth(year, month);
    for (int d = 1; d <= count; ++d) {
        MonthGridDay day;
        day.date = {year, month, d};
        day.weekday = weekdayOf(day.date);
        day.lunar = ChineseCalendar::lunarDateOf(day.date);
        if (day.lunar.year != 0) {
            day.lunarDayName = lunarDayName(day.lunar.day);
            day.lunarMonthDay = lunarMonthDayName(day.lunar, /*markLeap=*/true);
        }
        days.push_back(std::move(day));
    }
    for (int n = 1; n <= 24; ++n) {
        const CivilDateTime moment = ChineseCalendar::solarTermMoment(year, n);
        if (moment.month == month && moment.year == year)
            days[moment.day - 1].solarTerm = std::string(SolarTerm::fromNumber(n).name());
    }
    for (MonthGridDay& day : days) {
        for (const Festival& festival : festivals()) {
            bool falls = false;
            if (!festival.lunar) {
                falls = festival.month == month && festival.day == day.date.day;
            } else if (day.lunar.year != 0 && !day.lunar.leap && festival.month == day.lunar.month) {
                falls =
                    festival.day == 0 ? isLastLunarDay(day.date, day.lunar) : festival.day == day.lunar.day;
            }
            if (falls) day.festivals.push_back(festival.name);
        }
    }
    return days;
}

}  // namespace nwb
