// The numeric value of a text, as the generator reads its score threshold and score tags.
#pragma once

#include <string_view>

namespace nwb {

// The leading decimal number of the text (blanks before it skipped, an optional sign, digits with
// an optional fraction) as a floating-point value; 0 when the text does not begin with a number.
// " 88" is 88, "90分" is 90, "abc" and "" are 0. Exponents and hexadecimal are not read.
double numericValue(std::string_view text);

}  // namespace nwb
