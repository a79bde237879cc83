// The small-name verdict table (data/small_names/verdicts.tsv) as the build compiled it in.
// Each function returns a view of static text: safe from any thread.
#pragma once

#include <string_view>

namespace nwb {

// UTF-8 file text: a header line, then "N<TAB>text" for N = 1 to 81.
std::string_view smallNameVerdictsFile();

}  // namespace nwb
