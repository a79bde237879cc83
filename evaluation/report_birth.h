// The birth part of the score report: the profile's birth texts charted with the Chinese calendar.
#pragma once

#include <string>
#include <string_view>

#include "birthchart/chinese_calendar.h"
#include "evaluation/score_report.h"

namespace nwb {

// The lunar date as a parent reads it, e.g. 壬辰年闰四月廿二; "" for an out-of-range date.
std::string lunarDateText(const LunarDate& date);

// The profile's date kind (组合框出生日1): "生日", "预产期" or "未知".
enum class BirthDateKind { Birthday, ExpectedDate, Unknown };

// Charts the profile's texts (year, month, day, hour, minute as the boxes show them) for the
// report: the lunar date of the birth day, the six chart lines and the favourable-element line.
// An unknown date kind charts nothing (BirthStatus::Unknown). Texts that fail checkBirthMoment
// chart nothing either: BirthStatus::Invalid with the reason in `problem`.
ReportBirth reportBirthFromProfile(std::string_view year, std::string_view month, std::string_view day,
                                   std::string_view hour, std::string_view minute,
                                   BirthDateKind kind = BirthDateKind::Birthday);

}  // namespace nwb
