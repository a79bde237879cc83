// Cutting answers out of returned pages, and the percent-coding of the outside sites' forms.
//
// Pages and markers are UTF-8 (HttpClient gives outside pages as UTF-8). The sites' forms are GBK:
// percentEncode writes the GBK form of a text and percentDecode reads one. Plain functions of
// their arguments: callable from any thread.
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

// A backslash before each of ? * + [ ] ( ) { }; everything else is kept as it is.
std::string escapePattern(std::string_view text);

// Every byte of the GBK form of a UTF-8 text as "%" and two upper-case hexadecimal digits: 王 (GBK
// CD F5) gives %CD%F5. A character GBK cannot hold is sent as a browser sends it in a GBK form, as
// "&#<decimal code point>;" (𬌗 gives %26%23181015%3B); an invalid byte is sent as "?".
std::string percentEncode(std::string_view utf8);

// The reverse: each run of "%" and two hexadecimal digits (either case) is read as GBK bytes and
// becomes UTF-8 ("%CD%F5" gives 王, a byte that is no GBK "?"); everything else is kept as it is.
std::string percentDecode(std::string_view text);

}  // namespace nwb::remote
