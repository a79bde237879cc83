// The calendar and clock tool's lists and essays.
#include "extras/calendar_tool_texts.h"

#include "birthchart/birth_moment.h"
#include "birthchart/solar_term.h"
#include "extras/calendar_card.h"
#include "extras/chinese_date_time_text.h"
#include "extras/extras_files.h"

namespace nwb {
namespace {

// The lines of an embedded file, without their line ends.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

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
    std::vector<std::string> items;
    for (int n = 1; n <= 24; ++n) {
        items.push_back(std::string(SolarTerm::fromNumber(n).name()) + ":" +
                        formatChineseDateTime(ChineseCalendar::solarTermMoment(year, n)));
    }
    return items;
}

const std::vector<std::string_view>& timeZoneItems() {
    static const std::vector<std::string_view> items = [] {
        std::vector<std::string_view> lines;
        for (std::string_view line : linesOf(timeZoneListFile()))
            if (!line.empty()) lines.push_back(line);
        return lines;
    }();
    return items;
}

std::string lunarCalendarEssay() { return withCrLf(lunarEssayFile()); }

std::string gregorianCalendarEssay() { return withCrLf(gregorianEssayFile()); }

std::string convertToPillars(const CivilDate& date, std::string_view hour, std::string_view minute,
                             std::string_view second, const ChineseCalendar& calendar) {
    const auto h = readDecimalDigits(hour), m = readDecimalDigits(minute), s = readDecimalDigits(second);
    if (!h || !m || !s) return {};
    const CivilDateTime moment{date.year, date.month, date.day, *h, *m, *s};
    if (!isValidDateTime(moment)) return {};
    return pillarsText(moment, calendar);
}

}  // namespace nwb
