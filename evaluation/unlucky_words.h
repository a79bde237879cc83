// The list of words a name should not sound like (death, illness, insults, well-known puns), with
// their readings.
//
// Threads: both functions are safe from any thread (the built-in list is read once, on first use).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/pinyin_syllable.h"
#include "knowledge/result.h"

namespace nwb {

struct UnluckyWord {
    std::string word;                 // the word's characters
    std::vector<Syllable> syllables;  // plain syllables with their tones (0 = neutral)
    std::string category;             // e.g. "insult", "death"; as the list writes it
};

// Reads the list (data_file.h): a header line, then word<TAB>pinyin<TAB>category, pinyin written as numbered
// syllables separated by blanks ("fan4 tong3"; 5 or no digit is the neutral tone, ü may be "v" or
// "ü"). Blank lines and lines starting with "#" are skipped. Words of one syllable are skipped too:
// a single syllable sounds like too many characters to warn about. An error names the line that
// cannot be read.
Result<std::vector<UnluckyWord>> parseUnluckyWords(std::string_view tsvUtf8);

// The list compiled in from data/finder/unlucky_words.tsv (empty when the build has none).
const std::vector<UnluckyWord>& builtInUnluckyWords();

}  // namespace nwb
