// Character-wise, ASCII-caseless find and replace.
#include "evaluation/replace_pairs.h"

#include <algorithm>

#include "knowledge/text.h"

namespace nwb {
namespace {

char foldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `find` matches at `pos` of `text`. Both texts are walked character by character:
// one-byte characters compare without case, longer characters exactly.
bool matchesAt(std::string_view text, std::size_t pos, std::string_view find) {
    std::size_t f = 0;
    while (f < find.size()) {
        if (pos >= text.size()) return false;
        std::size_t textLength = charLengthAt(text, pos), findLength = charLengthAt(find, f);
        if (textLength != findLength) return false;
        if (findLength == 1) {
            if (foldAscii(text[pos]) != foldAscii(find[f])) return false;
        } else if (text.compare(pos, textLength, find, f, findLength) != 0) {
            return false;
        }
        pos += textLength;
        f += findLength;
    }
    return true;
}

std::string replaceAll(std::string_view text, const ReplacePair& pair) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        if (matchesAt(text, pos, pair.find)) {
            out += pair.replacement;
            pos += pair.find.size();
        } else {
            std::size_t length = charLengthAt(text, pos);
            out.append(text.substr(pos, length));
            pos += length;
        }
    }
    return out;
}

}  // namespace

std::string replacePairs(std::string_view text, std::span<const ReplacePair> pairs) {
    constexpr std::size_t kMostPairs = 5;
    std::string result(text);
    for (const ReplacePair& pair : pairs.first(std::min(pairs.size(), kMostPairs))) {
        if (!pair.find.empty()) result = replaceAll(result, pair);
    }
    return result;
}

}  // namespace nwb
