// Data files of the character knowledge compiled into the program (data/*.tsv).
#pragma once

#include <string_view>

namespace nwb {

// data/surname_readings.tsv: UTF-8, "#" notes, then "surname<TAB>marked syllables" lines.
std::string_view surnameReadingsTsv();

// data/compound_surnames.txt: UTF-8, "#" notes, then one two-character surname a line.
std::string_view compoundSurnamesTxt();

// data/meanings/char_meanings.tsv: UTF-8, a header, then char<TAB>feel<TAB>quality<TAB>meaning.
std::string_view charMeaningsTsv();

// data/zodiac: the radicals suiting or clashing with each zodiac animal (animal<TAB>suitable<TAB>
// unsuitable, 、-separated), the Kangxi radical numbers of those components, and the radical
// number of every character (char<TAB>number, "#" notes).
std::string_view zodiacRadicalsTsv();
std::string_view radicalNumbersTsv();
std::string_view charRadicalsTsv();
// data/name_readings.tsv: UTF-8, "#" notes, then "character<TAB>marked syllable<TAB>why" lines.
std::string_view nameReadingsTsv();

}  // namespace nwb
