// The calendar and clock tool's lists and essays.
#include "calendar_tool/calendar_tool_texts.h"

#include <array>

#include "birthchart/solar_term.h"
#include "calendar_tool/calendar_card.h"
#include "calendar_tool/calendar_tool_data.h"
#include "calendar_tool/chinese_date_time_text.h"
#include "knowledge/data_file.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

// The essay files keep one paragraph a line and mark the breaks with line ends; the boxes use
// CR LF.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

}  // namespace

std::vector<std::string> solarTermListItems(int year) {
    // Terms are numbered from 立春 (1) to 大寒 (24); 23 and 24 fall in January of the same year.
    static constexpr std::array<int, 24> kInTimeOrder = {23, 24, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                         11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    std::vector<std::string> items;
    for (int n : kInTimeOrder) {
        items.push_back(std::string(SolarTerm::fromNumber(n).name()) + ":" +
                        formatChineseDateTime(ChineseCalendar::solarTermMoment(year, n)));
    }
    return items;
}

const std::vector<std::string_view>& timeZoneItems() {
    static const std::vector<std::string_view> items = dataLines(timeZoneListFile());
    return items;
}

std::string lunarCalendarEssay() { return withCrLf(lunarEssayFile()); }

std::string gregorianCalendarEssay() { return withCrLf(gregorianEssayFile()); }

std::string convertToPillars(const CivilDate& date, std::string_view hour, std::string_view minute,
                             std::string_view second, const ChineseCalendar& calendar) {
    const auto h = readWholeNumber<int>(hour), m = readWholeNumber<int>(minute),
               s = readWholeNumber<int>(second);
    if (!h || !m || !s) return {};
    const CivilDateTime moment{date.year, date.month, date.day, *h, *m, *s};
    if (!isValidDateTime(moment)) return {};
    return pillarsText(moment, calendar);
}

}  // namespace nwb
