// The program's Chinese date-time text: 2012年5月12日9时5分7秒, written and read back.
// Pure functions: any thread may call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "birthchart/julian_day.h"

namespace nwb {

// year年month月day日, then hour时minute分second秒 where the seconds are left out when 0, the
// minutes and seconds when both are 0 and the whole time of day at midnight; no leading zeros:
// 2012年5月12日9时5分7秒, 2012年5月12日9时5分, 2012年5月12日9时, 2012年5月12日. UTF-8.
std::string formatChineseDateTime(const CivilDateTime& moment);

// Reads year年month月day日 followed by any of hour时, minute分, second秒 in that order (missing
// parts are 0; leading zeros and spaces around numbers allowed). nullopt for any other text or
// a date-time that does not exist (2月30日, 24时).
std::optional<CivilDateTime> parseChineseDateTime(std::string_view text);

}  // namespace nwb
