// "…"_gbk: the core's own fixed texts, written in UTF-8 in the source and turned into GBK bytes
// while compiling.
//
// The core keeps text as GBK bytes (knowledge/gbk_text.h). A fixed text of the program is written
// as "名字五行属性："_gbk and gives those GBK bytes as a const std::string&, converted once by the
// compiler; a plain "…" literal in the core is UTF-8. The conversion uses the GB2312 table that the
// build generates from iconv, so a literal with a character outside GB2312 (or invalid UTF-8) does
// not compile: the error names literalHasCharacterOutsideGb2312.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "knowledge/gb2312_table.h"
#include "knowledge/utf8.h"

namespace nwb {
namespace gbk_literal {

inline constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point of the UTF-8 character at `pos`, moving `pos` past it; kInvalid for a byte
// sequence that is not UTF-8 (`pos` then moves one byte). `pos` must be inside the text. Checks
// only the shape of the sequence: callers first check the whole text with isValidUtf8.
constexpr char32_t decodeUtf8(std::string_view utf8, std::size_t& pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(pos);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || pos + length > utf8.size()) {
        ++pos;
        return kInvalid;
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return kInvalid;
        }
        codePoint = codePoint << 6 | (byte(pos + i) & 0x3F);
    }
    pos += length;
    return codePoint;
}

// The GBK code of a GB2312 character (lead byte high), or 0 when the table does not hold it.
constexpr unsigned gbkCodeOf(char32_t codePoint) {
    std::size_t low = 0, high = std::size(kGb2312Table);
    while (low < high) {
        const std::size_t middle = (low + high) / 2;
        if (kGb2312Table[middle].codePoint < codePoint) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low < std::size(kGb2312Table) && kGb2312Table[low].codePoint == codePoint ? kGb2312Table[low].gbk
                                                                                     : 0;
}

// Writes the GBK bytes of `utf8` to `out`, which has room for utf8.size() bytes (GBK is never
// longer than UTF-8). Returns the number of bytes written, or npos when `utf8` is not UTF-8 or holds
// a character outside ASCII and GB2312. Usable at run time too.
constexpr std::size_t convert(std::string_view utf8, char* out) {
    if (!isValidUtf8(utf8)) return std::string_view::npos;
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t codePoint = decodeUtf8(utf8, pos);
        if (codePoint < 0x80) {
            out[written++] = static_cast<char>(codePoint);
            continue;
        }
        const unsigned code = codePoint == kInvalid ? 0 : gbkCodeOf(codePoint);
        if (code == 0) return std::string_view::npos;
        out[written++] = static_cast<char>(code >> 8);
        out[written++] = static_cast<char>(code & 0xFF);
    }
    return written;
}

// A string literal as a template argument.
template <std::size_t N>
struct Utf8Literal {
    char bytes[N]{};
    constexpr Utf8Literal(const char (&text)[N]) {  // NOLINT: implicit, so "…"_gbk can bind
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view view() const { return {bytes, N - 1}; }
};

template <std::size_t Capacity>
struct Converted {
    char bytes[Capacity]{};
    std::size_t size = 0;
};

// Never defined: a literal that reaches it stops the build with this name in the error.
void literalHasCharacterOutsideGb2312();

template <Utf8Literal Text>
consteval auto convertLiteral() {
    Converted<sizeof(Text.bytes)> converted;
    converted.size = convert(Text.view(), converted.bytes);
    if (converted.size == std::string_view::npos) literalHasCharacterOutsideGb2312();
    return converted;
}

}  // namespace gbk_literal

inline namespace literals {

// The GBK bytes of a UTF-8 literal, converted while compiling; one string per literal, made on
// first use. Safe from any thread.
template <gbk_literal::Utf8Literal Text>
const std::string& operator""_gbk() {
    static constexpr auto kConverted = gbk_literal::convertLiteral<Text>();
    static const std::string text(kConverted.bytes, kConverted.size);
    return text;
}

}  // namespace literals
}  // namespace nwb
