// Find-and-replace of up to five pairs, character by character (UTF-8).
// Pure; safe from any thread.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace nwb {

struct ReplacePair {
    std::string_view find;
    std::string_view replacement;
};

// Applies the first five pairs in order, each to the result of the one before: every occurrence of
// `find` (a pair with an empty `find` is skipped) is replaced, scanning from the start, comparing
// character by character so a character of several bytes is never split, and ignoring the case of
// ASCII letters.
std::string replacePairs(std::string_view text, std::span<const ReplacePair> pairs);

}  // namespace nwb
