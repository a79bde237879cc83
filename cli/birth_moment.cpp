// Reading birth moments typed on the command line.
#include "cli/birth_moment.h"

#include <regex>

#include "birthchart/chinese_calendar.h"
#include "birthchart/date_time_text.h"
#include "cli/cli_context.h"
#include "knowledge/number_text.h"

namespace nwb::cli {

CivilDateTime readBirthMoment(std::string_view text, std::string_view what) {
    // Both patterns are static, so each is compiled once. The ISO form allows a blank or "T"
    // between date and time and has optional seconds; the profile form needs five blank-separated
    // numbers and has no seconds group.
    static const std::regex isoForm(
        R"(^\s*(\d{1,4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?\s*$)");
    static const std::regex profileForm(
        R"(^\s*(\d{1,4})\s+(\d{1,2})\s+(\d{1,2})\s+(\d{1,2})\s+(\d{1,2})\s*$)");
    const std::string input(text);
    std::smatch m;
    if (!std::regex_match(input, m, isoForm) && !std::regex_match(input, m, profileForm)) {
        throw CliError(std::string(what) +
                       " is not a moment \"YYYY-MM-DD HH:MM[:SS]\" or \"YYYY MM DD hh mm\": " + input);
    }
    // Group 6 exists only in the ISO pattern. When the profile form matched, or the seconds were
    // left out, field(6) is 0. The patterns cap each field at four digits, so it fits an int.
    auto field = [&](std::size_t i) {
        return m.size() > i && m[i].matched ? readWholeNumber<int>(m[i].str()).value_or(0) : 0;
    };
    const CivilDateTime moment{field(1), field(2), field(3), field(4), field(5), field(6)};
    // Existence is checked before the range, so 2025-02-30 gets the "no such date" message and not
    // the range one.
    if (!isValidDateTime(moment)) throw CliError(std::string(what) + ": no such date or time: " + input);
    if (!ChineseCalendar::covers(moment)) {
        throw CliError(std::string(what) + ": " + formatDateTime(moment) + " is outside the calendar, " +
                       formatDateTime(ChineseCalendar::kFirstMoment) + " to " +
                       formatDateTime(ChineseCalendar::kLastMoment));
    }
    return moment;
}

BirthMoment readBirth(std::string_view text, std::string_view what) {
    CivilDateTime moment = readBirthMoment(text, what);
    // Seconds are zeroed after the range check, so 2048-12-31 23:59:59 is accepted and becomes
    // 23:59:00.
    moment.second = 0;
    return BirthMoment{moment, BirthKind::Birthday};
}

}  // namespace nwb::cli
