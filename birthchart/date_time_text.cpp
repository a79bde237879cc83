// Formatting and reading the ISO-like date and date-time texts of the command line.
#include "birthchart/date_time_text.h"

#include <cstdio>

namespace nwb {
namespace {

// Reads exactly `width` ASCII digits at `pos`; -1 when they are not there.
int fixedDigits(std::string_view text, std::size_t pos, std::size_t width) {
    // Checking the length before the loop makes a short text give -1 instead of reading past its
    // end.
    if (pos + width > text.size()) return -1;
    int value = 0;
    for (std::size_t i = pos; i < pos + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        // Only widths 4 and 2 are asked for, so the value stays at most 9999.
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::string formatDateTime(const CivilDateTime& t) {
    // snprintf cuts the text short rather than overrunning the buffer if unchecked fields print
    // wider than the pattern.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::string formatDate(const CivilDate& d) {
    char text[24];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::optional<CivilDate> parseDate(std::string_view text) {
    // A field that is not all digits comes back as -1, and isValidDate then rejects it, since
    // year, month and day must all be at least 1.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const CivilDate date{fixedDigits(text, 0, 4), fixedDigits(text, 5, 2), fixedDigits(text, 8, 2)};
    if (!isValidDate(date)) return std::nullopt;
    return date;
}

std::optional<CivilDateTime> parseDateTime(std::string_view text) {
    // 16 characters is the form without seconds (second set to 0), 19 the form with them.
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    const auto date = parseDate(text.substr(0, 10));
    // The date is checked first, so a bad date fails before the separator at index 10 (space or
    // 'T') is looked at; for example, "2012-02-04T18:22" gives 18:22:00.
    if (!date || (text[10] != ' ' && text[10] != 'T') || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    const CivilDateTime moment{date->year,
                               date->month,
                               date->day,
                               fixedDigits(text, 11, 2),
                               fixedDigits(text, 14, 2),
                               text.size() == 19 ? fixedDigits(text, 17, 2) : 0};
    if (!isValidDateTime(moment)) return std::nullopt;
    return moment;
}

}  // namespace nwb
