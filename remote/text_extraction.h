// Cutting answers out of returned pages and percent-coding GBK text. All texts are GBK bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nwb::remote {

// The text between the first `start` in `text` and the first `end` after it, comparing ASCII
// letters without regard to case. In both markers "#引号" stands for a double quote. Empty when
// either marker is not found.
std::string textBetween(std::string_view text, std::string_view start, std::string_view end);

// Every text between `start` and `end`, shortest first match, in the order of `text`, each with
// `prefix` in front and `suffix` behind. Matching ignores the case of letters and never runs
// across a line break. The markers are regular-expression patterns after escapePattern (so "."
// "^" "$" "|" keep their meaning); a marker pair that is no valid pattern gives no entries, and a
// search the engine cannot finish within its step limit ends with the entries found before.
std::vector<std::string> allTextsBetween(std::string_view text, std::string_view start, std::string_view end,
                                         std::string_view prefix = {}, std::string_view suffix = {});

// A backslash before each of ? * + [ ] ( ) { }; everything else, two-byte characters included, is
// kept as it is.
std::string escapePattern(std::string_view text);

// Every byte as "%" and two upper-case hexadecimal digits: 王 (CD F5) gives %CD%F5.
std::string percentEncode(std::string_view text);

// "%" and two hexadecimal digits (either case) become that byte; every other byte is kept.
std::string percentDecode(std::string_view text);

}  // namespace nwb::remote
