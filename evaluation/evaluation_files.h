// The sound check's data files as the build compiled them in, UTF-8.
// Each function returns a view of static text: safe from any thread.
#pragma once

#include <string_view>

namespace nwb {

std::string_view unluckyWordsFile();     // data/finder/unlucky_words.tsv: word<TAB>pinyin<TAB>category
std::string_view dictionaryWordsFile();  // data/dictionary/words.txt: "#" notes, one word a line

}  // namespace nwb
