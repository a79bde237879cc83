// The two-character surnames the program knows (欧阳, 司马, 诸葛 …), from data/compound_surnames.txt.
#pragma once

#include <string_view>

namespace nwb {

// True when `surname` is exactly one of the table's two-character surnames .
// Pure; safe from any thread.
bool isCompoundSurname(std::string_view surname);

}  // namespace nwb
