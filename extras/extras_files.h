// The data files of the extras, compiled into the program (see extras/CMakeLists.txt).
#pragma once

#include <string_view>

namespace nwb {

std::string_view timeZoneListFile();    // data/extras/time_zones.txt: one item a line
std::string_view lunarEssayFile();      // data/extras/lunar_essay.txt
std::string_view gregorianEssayFile();  // data/extras/gregorian_essay.txt
std::string_view festivalsFile();       // data/extras/festivals.tsv

}  // namespace nwb
