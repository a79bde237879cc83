// The English-name tables (data/english_names/*.tsv) as the build compiled them in.
// Each function returns a view of static text: safe from any thread.
#pragma once

#include <string_view>

namespace nwb {

// UTF-8 file text: a header line, then name, transliteration, origin and meaning separated by TABs.
std::string_view englishBoysFile();
std::string_view englishGirlsFile();

}  // namespace nwb
