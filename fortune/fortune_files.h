// The data files of the fortune lookups, compiled into the program (see fortune/CMakeLists.txt).
// All texts are UTF-8 as the files hold them. Safe from any thread: the texts live as long as the
// program.
#pragma once

#include <string_view>

namespace nwb {

std::string_view boyGirlChartTsv();     // data/fortune/boy_girl_chart.tsv
std::string_view zodiacRelationsTsv();  // data/fortune/zodiac_relations.tsv
std::string_view bloodPairsTsv();       // data/fortune/blood_pairs.tsv
std::string_view starAspectsTsv();      // data/fortune/star_aspects.tsv
std::string_view fingerprintTsv();      // data/fortune/fingerprint.tsv

}  // namespace nwb
