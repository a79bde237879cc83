// The one decoder of UTF-8 sequences and the test of whether bytes are well-formed UTF-8, usable
// while compiling and at run time.
#pragma once

#include <cstddef>
#include <string_view>

namespace nwb {

// Length and code point of the well-formed sequence at `pos`, or {0, 0} when none starts there.
// Overlong forms (C0, C1, E0 80..9F, F0 80..8F), surrogates (ED A0..BF) and code points above
// U+10FFFF (F4 90 and up, F5..FF) are not well-formed; control characters are. `pos` must be
// inside the text. Inline: the scoring and search loops decode every character of millions of names.
struct Utf8Sequence {
    std::size_t length;
    char32_t codePoint;
};

constexpr Utf8Sequence utf8SequenceAt(std::string_view text, std::size_t pos) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(pos);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    }
    if (length == 0 || pos + length > text.size()) return {0, 0};
    if (at(pos + 1) < low || at(pos + 1) > high) return {0, 0};
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(pos + i) & 0xC0) != 0x80) return {0, 0};
        codePoint = codePoint << 6 | (at(pos + i) & 0x3F);
    }
    return {length, codePoint};
}

// Offset of the first byte that breaks UTF-8, or npos when the text is valid.
constexpr std::size_t firstInvalidUtf8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8SequenceAt(text, pos).length;
        if (length == 0) return pos;
        pos += length;
    }
    return std::string_view::npos;
}

constexpr bool isValidUtf8(std::string_view text) { return firstInvalidUtf8(text) == std::string_view::npos; }

}  // namespace nwb
