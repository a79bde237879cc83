// Combination mode: the characters a user typed or pasted, and every two-character given name
// made of them.
// Pure; safe from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "generation/name_pairs.h"
#include "knowledge/result.h"

namespace nwb {

// The most characters one list is made of: n characters give n * n names, and beyond this the
// list would hold more rows than a person can look through (25 million).
inline constexpr std::size_t kMaxPairedCharacters = 5000;

// The characters of a text outside U+0020 to U+007F, in order: Chinese characters, full-width
// punctuation and blanks, and control characters such as TAB, CR and LF stay; printable ASCII is
// dropped. The text is matched as characters with the pattern [^\x20-\x7f] (PCRE2 in UTF mode).
// Line breaks come out as CR LF, however the text ended its lines (a text box gives LF alone).
// The caller ensures well-formed UTF-8; the matching stops at a byte that breaks it.
std::string extractNameCharacters(std::string_view text);

// The building step over the extracted characters: "？", "；", "。", "，" and "\", then CR LF pairs,
// "'", "[", "]" and "<" are removed, then every half-width and full-width blank; each character of
// the rest is a piece (NamePairs), so n characters give n * n names.
// Fails with a message for the user when more than kMaxPairedCharacters pieces remain.
Result<NamePairs> combinationNames(std::string surname, std::string_view extracted);

// The limit shared by the naming lists: an error for the user naming the limit when `pieces`
// exceeds kMaxPairedCharacters.
Status checkPairedCharacterCount(std::size_t pieces);

}  // namespace nwb
