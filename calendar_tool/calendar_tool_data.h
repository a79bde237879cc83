// The calendar tool's data files, compiled into the program (see calendar_tool/CMakeLists.txt).
// Each function returns the whole text of its file; any thread may call them.
#pragma once

#include <string_view>

namespace nwb {

std::string_view timeZoneListFile();    // data/calendar_tool/time_zones.txt: one item a line
std::string_view lunarEssayFile();      // data/calendar_tool/lunar_essay.txt
std::string_view gregorianEssayFile();  // data/calendar_tool/gregorian_essay.txt
std::string_view festivalsFile();       // data/calendar_tool/festivals.tsv

}  // namespace nwb
