// Unicode text of the core: UTF-8 in std::string, walked and counted by characters.
//
// Every text inside the core is UTF-8. A "character" here is one Unicode code point, so 䶮 and
// 𬌗 count as one character each, like 王. Lengths and positions of names count characters,
// never bytes. GBK appears only where a file or a peer speaks it (knowledge/gbk_codec.h).
//
// Every function is pure and safe to call from any thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"
#include "knowledge/utf8.h"

namespace nwb {

// A string literal as a template argument (for "…"_text below).
template <std::size_t N>
struct TextLiteral {
    char bytes[N]{};
    constexpr TextLiteral(const char (&text)[N]) {  // NOLINT: implicit, so "…"_text can bind
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

inline namespace literals {

// "…"_text: a fixed text as a const std::string& with static storage, for functions that hand out
// references to fixed texts. One string per literal, made on first use; safe from any thread.
template <TextLiteral Text>
const std::string& operator""_text() {
    static const std::string text(Text.view());
    return text;
}

}  // namespace literals

// The code point used for a byte that does not start a well-formed UTF-8 sequence.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// Byte length of the character starting at `pos`: the length of a well-formed UTF-8 sequence, or
// 1 for a byte that starts none. `pos` must be inside the text.
inline std::size_t charLengthAt(std::string_view utf8, std::size_t pos) {
    const Utf8Sequence sequence = utf8SequenceAt(utf8, pos);
    return sequence.length == 0 ? 1 : sequence.length;
}

// The code point of the character starting at `pos`, moving `pos` past it; a byte that starts no
// well-formed sequence gives kReplacementChar and moves `pos` by one.
inline char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const Utf8Sequence sequence = utf8SequenceAt(utf8, pos);
    if (sequence.length == 0) {
        ++pos;
        return kReplacementChar;
    }
    pos += sequence.length;
    return sequence.codePoint;
}

// The characters of a text in order, each a view into `utf8`.
std::vector<std::string_view> splitChars(std::string_view utf8);

// The number of characters in a text.
std::size_t charCount(std::string_view utf8);

// The code point of a text that holds exactly one character, or 0 otherwise (empty, or more).
char32_t codePointOf(std::string_view ch);

// The character at `index` (from 0), or "" past the end.
std::string_view charAt(std::string_view utf8, std::size_t index);

// The first `count` characters (all of them when the text is shorter), and what follows them.
std::string_view leadingChars(std::string_view utf8, std::size_t count);
std::string_view afterLeadingChars(std::string_view utf8, std::size_t count);

// The text itself when it is well-formed UTF-8; otherwise an error naming the byte where it breaks.
Result<std::string> checkedUtf8(std::string_view text);

// Appends the UTF-8 form of `codePoint` (kReplacementChar for a value that is no code point).
void appendCodePoint(std::string& out, char32_t codePoint);

// ASCII U+0021..U+007E become their full-width forms (U+FF01..U+FF5E), the blank becomes the
// ideographic blank U+3000; everything else is kept.
std::string toFullWidth(std::string_view utf8);

// The reverse of toFullWidth.
std::string toHalfWidth(std::string_view utf8);

}  // namespace nwb
