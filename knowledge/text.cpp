// UTF-8 walking and full/half width forms.
#include "knowledge/text.h"

#include "knowledge/utf8.h"

namespace nwb {
namespace {

constexpr char32_t kIdeographicBlank = 0x3000;
constexpr char32_t kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E;

}  // namespace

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
