// The one test of whether bytes are well-formed UTF-8, usable while compiling and at run time.
#pragma once

#include <cstddef>
#include <string_view>

namespace nwb {

// Offset of the first byte that breaks UTF-8, or npos when the text is valid. Overlong forms
// (C0, C1, E0 80..9F, F0 80..8F), surrogates (ED A0..BF) and code points above U+10FFFF (F4 90 and
// up, F5..FF) are invalid; control characters are valid UTF-8.
constexpr std::size_t firstInvalidUtf8(std::string_view text) {
    auto at = [&](std::size_t pos) { return static_cast<unsigned char>(text[pos]); };
    for (std::size_t pos = 0; pos < text.size();) {
        const unsigned char lead = at(pos);
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (lead < 0x80) {
            length = 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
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
        if (length == 0 || pos + length > text.size()) return pos;
        if (length > 1 && (at(pos + 1) < low || at(pos + 1) > high)) return pos;
        for (std::size_t i = 2; i < length; ++i)
            if ((at(pos + i) & 0xC0) != 0x80) return pos;
        pos += length;
    }
    return std::string_view::npos;
}

constexpr bool isValidUtf8(std::string_view text) { return firstInvalidUtf8(text) == std::string_view::npos; }

}  // namespace nwb
