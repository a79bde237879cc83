// The two-character surnames the program knows (欧阳, 司马, 诸葛 …), from data/compound_surnames.txt.
#pragma once

#include <string_view>

namespace nwb {

// True when `surnameGbk` is exactly one of the table's two-character surnames (four GBK bytes).
// Pure; safe from any thread.
bool isCompoundSurname(std::string_view surnameGbk);

}  // namespace nwb
