// Data files of the character knowledge compiled into the program (data/*.tsv).
#pragma once

#include <string_view>

namespace nwb {

// data/surname_readings.tsv: UTF-8, "#" notes, then "surname<TAB>marked syllables" lines.
std::string_view surnameReadingsTsv();

// data/name_readings.tsv: UTF-8, "#" notes, then "character<TAB>marked syllable<TAB>why" lines.
std::string_view nameReadingsTsv();

}  // namespace nwb
