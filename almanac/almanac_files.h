// The texts of the almanac pages that arrive as a folder of files, compiled into the program (see
// almanac/CMakeLists.txt). All texts are UTF-8 as the files hold them. Safe from any thread.
#pragma once

#include <string_view>
#include <vector>

namespace nwb {

// A carried file: its name (without folder) and its text.
struct AlmanacFile {
    std::string_view name;
    std::string_view text;
};

std::vector<AlmanacFile> fortunesBundle();  // data/almanac/zodiac_2012/*.txt

}  // namespace nwb
