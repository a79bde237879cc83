// The numeric value of a text, as the generator reads its score threshold and score tags.
#pragma once

#include <string_view>

#include "knowledge/result.h"

namespace nwb {

// The leading decimal number of the text (blanks before it skipped, an optional sign, digits with
// an optional fraction) as a floating-point value; 0 when the text does not begin with a number.
// " 88" is 88, "90分" is 90, "abc" and "" are 0. Exponents and hexadecimal are not read.
double numericValue(std::string_view text);

// A score threshold the user typed (UTF-8): digits with an optional fraction, from 0 to 100, blanks
// around it ignored. Full-width digits and point (as a Chinese input method types them, "９０")
// count as digits and point. Anything else ("abc", "90分", "-1", "", "1e2") fails with a message
// for the user that names the text.
Result<double> parseScoreThreshold(std::string_view utf8);

}  // namespace nwb
