// UTF-8 walking and full/half width forms.
#include "knowledge/text.h"

#include "knowledge/utf8.h"

namespace nwb {
namespace {

constexpr char32_t kIdeographicBlank = 0x3000;
constexpr char32_t kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E;

// Length and code point of a well-formed sequence at `pos`, or {0, 0} when none starts there.
struct Sequence {
    std::size_t length;
    char32_t codePoint;
};

Sequence sequenceAt(std::string_view text, std::size_t pos) {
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

}  // namespace

std::size_t charLengthAt(std::string_view utf8, std::size_t pos) {
    const Sequence sequence = sequenceAt(utf8, pos);
    return sequence.length == 0 ? 1 : sequence.length;
}

char32_t nextCodePoint(std::string_view utf8, std::size_t& pos) {
    const Sequence sequence = sequenceAt(utf8, pos);
    if (sequence.length == 0) {
        ++pos;
        return kReplacementChar;
    }
    pos += sequence.length;
    return sequence.codePoint;
}

std::vector<std::string_view> splitChars(std::string_view utf8) {
    std::vector<std::string_view> chars;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t length = charLengthAt(utf8, pos);
        chars.push_back(utf8.substr(pos, length));
        pos += length;
    }
    return chars;
}

std::size_t charCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); pos += charLengthAt(utf8, pos)) ++count;
    return count;
}

char32_t codePointOf(std::string_view ch) {
    if (ch.empty()) return 0;
    std::size_t pos = 0;
    const char32_t codePoint = nextCodePoint(ch, pos);
    return pos == ch.size() ? codePoint : 0;
}

std::string_view leadingChars(std::string_view utf8, std::size_t count) {
    std::size_t pos = 0;
    for (; count > 0 && pos < utf8.size(); --count) pos += charLengthAt(utf8, pos);
    return utf8.substr(0, pos);
}

std::string_view afterLeadingChars(std::string_view utf8, std::size_t count) {
    return utf8.substr(leadingChars(utf8, count).size());
}

std::string_view charAt(std::string_view utf8, std::size_t index) {
    const std::string_view rest = afterLeadingChars(utf8, index);
    return rest.empty() ? rest : rest.substr(0, charLengthAt(rest, 0));
}

Result<std::string> checkedUtf8(std::string_view text) {
    if (const std::size_t bad = firstInvalidUtf8(text); bad != std::string_view::npos)
        return Error{"invalid UTF-8 at byte " + std::to_string(bad)};
    return std::string(text);
}

void appendCodePoint(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string toFullWidth(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() * 3);
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(utf8, pos);
        if (c == ' ') {
            appendCodePoint(out, kIdeographicBlank);
        } else if (c >= 0x21 && c <= 0x7E) {
            appendCodePoint(out, kFullWidthFirst + (c - 0x21));
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

std::string toHalfWidth(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = nextCodePoint(utf8, pos);
        if (c == kIdeographicBlank) {
            out.push_back(' ');
        } else if (c >= kFullWidthFirst && c <= kFullWidthLast) {
            out.push_back(static_cast<char>(0x21 + (c - kFullWidthFirst)));
        } else {
            out.append(utf8.substr(start, pos - start));
        }
    }
    return out;
}

}  // namespace nwb
