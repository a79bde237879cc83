// The score threshold the user types for the generator, read as a number.
// Pure; safe from any thread.
#pragma once

#include <string_view>

#include "knowledge/result.h"

namespace nwb {

// A score threshold the user typed (UTF-8): digits with an optional fraction, from 0 to 100, blanks
// around it ignored. Full-width digits and point (as a Chinese input method types them, "９０")
// count as digits and point. Anything else ("abc", "90分", "-1", "", "1e2") fails with a message
// for the user that names the text.
Result<double> parseScoreThreshold(std::string_view utf8);

}  // namespace nwb
