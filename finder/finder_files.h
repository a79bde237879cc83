// The finder's data files (data/finder) as the build compiled them in, UTF-8.
#pragma once

#include <string_view>

namespace nwb {

std::string_view commonCharsFile();   // first-level common characters, one a line
std::string_view defaultBoysFile();   // the finder's default boys' characters, one a line; may be empty
std::string_view defaultGirlsFile();  // the same for girls

}  // namespace nwb
