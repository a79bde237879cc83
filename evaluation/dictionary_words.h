// The ordinary two-character words of the dictionary (data/dictionary/words.txt), for the note that
// a name contains a word (海藻, 王子).
#pragma once

#include <string_view>

namespace nwb {

// True when `twoChars` (two characters) is an ordinary dictionary word. Safe from any thread.
bool isDictionaryWord(std::string_view twoChars);

}  // namespace nwb
