// The score report of one name as data: coloured, sized lines that a window or the command line
// renders.
//
// Threads: buildScoreReport reads the database and the table it is given and keeps no state, so it
// may be called from any thread the database allows (local_database.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evaluation/sancai.h"
#include "knowledge/colour.h"
#include "knowledge/local_database.h"

namespace nwb {

// The report's colours.
namespace report_colour {
inline constexpr Colour kTitleRed{0xFF0000};
inline constexpr Colour kHeadingBlue{0x0000FF};
inline constexpr Colour kDataBlue{0x0088FF};
inline constexpr Colour kNoteBlue{0x0060C0};
inline constexpr Colour kTextBrown{0xC06000};
inline constexpr Colour kLuckyGreen{0x008A00};  // a grid's verdict line: 大吉 and 吉
inline constexpr Colour kUnluckyRed{0xD00000};  // a grid's verdict line: 凶 and 大凶
}  // namespace report_colour

struct ReportLine {
    std::string text;  // may hold CR LF from the stored texts
    Colour colour;
    int pointSize;  // 12 for the title, 10 for every other line
};

// How the report can speak of the baby's birth.
enum class BirthStatus {
    Charted,   // a birthday, charted
    Expected,  // an expected date, charted, and the report says it is one
    Unknown,   // the date kind is 未知: no chart, one line saying so
    Invalid,   // the texts name no moment the calendar charts: no chart, one line saying why
};

// What the report shows about the baby's birth; the caller charts the birth.
struct ReportBirth {
    BirthStatus status = BirthStatus::Charted;
    std::string problem;      // why the texts are invalid, for BirthStatus::Invalid
    std::string shownMoment;  // the birth as the profile shows it, to the hour (2012年05月12日12时);
                              // for BirthStatus::Invalid the texts as typed, with the minute
    std::string lunarDate;    // the birth day in the Chinese calendar, "" when not known
    std::vector<std::string> chartLines;  // zodiac, pillars, eight characters, elements, counts, nayin
    std::string favourableLine;           // "此八字喜用神为:…" or "此八字无喜用神"
};

// Builds the report of `subject` (a full name followed by its score tag, as the lists show it).
// A subject without a readable tag is scored here. An empty subject gives no lines. Missing N81 or
// SC rows leave the fixed parts of their lines with empty texts; a failed read of the database is an
// error.
Result<std::vector<ReportLine>> buildScoreReport(const std::string& subject, const ReportBirth& birth,
                                                 const LocalDatabase& database, const SancaiTable& sancai);

}  // namespace nwb
