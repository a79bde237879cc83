// The month grid, with the festival table of data/extras/festivals.tsv.
#include "extras/month_grid.h"

#include <charconv>
#include <string_view>

#include "birthchart/solar_term.h"
#include "extras/calendar_card.h"
#include "extras/extras_files.h"
#include "extras/lunar_names.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

struct Festival {
    bool lunar = false;
    int month = 0;
    int day = 0;  // 0: the last day of that (lunar) month
    std::string name;
};

int number(std::string_view text) { return readWholeNumber<int>(text).value_or(-1); }

// Lines "公历|农历 <tab> month <tab> day <tab> name"; lines starting with # are comments.
const std::vector<Festival>& festivals() {
    static const std::vector<Festival> table = [] {
        std::vector<Festival> rows;
        std::string_view text = festivalsFile();
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            if (line.empty() || line.front() == '#') continue;
            std::vector<std::string_view> fields;
            for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos;) {
                fields.push_back(line.substr(0, tab));
                line.remove_prefix(tab + 1);
            }
            fields.push_back(line);
            if (fields.size() != 4) continue;
            rows.push_back(
                {fields[0] == "农历", number(fields[1]), number(fields[2]), std::string(fields[3])});
        }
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
