// The given-name pool files (data/pools/*.txt) as the build compiled them in.
// Each function returns a view of static text: safe from any thread.
#pragma once

#include <string_view>

namespace nwb {

// UTF-8 file text: comment lines starting with "#", then the characters over several lines.
std::string_view femalePoolFile();
std::string_view malePoolFile();

}  // namespace nwb
