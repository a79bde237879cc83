// The birth part of the score report: the baby's birth moment charted with the Chinese calendar.
// Pure functions; safe from any thread.
#pragma once

#include <string>

#include "birthchart/birth_moment.h"
#include "birthchart/chinese_calendar.h"
#include "evaluation/score_report.h"

namespace nwb {

// The lunar date as a parent reads it, e.g. 壬辰年闰四月廿二; "" for an out-of-range date.
std::string lunarDateText(const LunarDate& date);

// The report's birth for a checked moment: charted for a birthday, charted as an expected date
// for a due date; a moment of kind 未知 charts nothing (BirthStatus::Unknown).
ReportBirth reportBirthOf(const BirthMoment& birth);

// The report's birth for the profile's texts as checkBirthMoment read them, with the profile's
// date kind: as above when they name a moment; with the kind 未知 nothing is charted whatever the
// texts; otherwise BirthStatus::Invalid with the reason in `problem` and the texts as typed.
ReportBirth reportBirthOf(const BirthMomentCheck& check, BirthKind kind);

}  // namespace nwb
