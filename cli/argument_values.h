// The values typed on nwb's command line: numbers with their accepted ranges, and the way an error
// line quotes what was typed. Free of the option parser, so tests and fuzzers call them directly.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb::cli {

// The longest piece of typed input an error line repeats, in characters.
inline constexpr std::size_t kQuotedInputCharacters = 40;

// `utf8` in double quotes, cut after kQuotedInputCharacters characters (then "…" follows), with
// control characters shown as "?" so the error stays on one line.
std::string quoteInput(std::string_view utf8);

// `utf8` fit for a terminal: every control character (C0 and C1, DEL) that could move the cursor,
// clear the screen or set a title is written as "?"; tabs stay, and so do line breaks when
// `keepLineBreaks` (otherwise they are "?" too, so that one value stays on one line).
std::string terminalText(std::string_view utf8, bool keepLineBreaks = true);

// A whole number from `min` to `max`, in decimal digits only (no sign, blank or exponent). The
// error says what `what` wants and quotes the text.
Result<std::uint64_t> parseWholeNumber(std::string_view text, std::string_view what, std::uint64_t min,
                                       std::uint64_t max);

}  // namespace nwb::cli
