// Marker cuts through plain search and PCRE2, and GBK percent-coding.
#include "remote/text_extraction.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "knowledge/gbk_codec.h"
#include "knowledge/text.h"

namespace nwb::remote {
namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string withQuotes(std::string_view marker) {
    static constexpr std::string_view placeholder = "#引号";
    std::string result;
    for (std::size_t pos = 0; pos < marker.size();) {
        if (marker.substr(pos, placeholder.size()) == placeholder) {
            result += '"';
            pos += placeholder.size();
        } else {
            result += marker[pos++];
        }
    }
    return result;
}

// First occurrence of `needle` at or after `from`, ASCII letters compared without case.
std::size_t findCaseless(std::string_view text, std::string_view needle, std::size_t from) {
    if (needle.size() > text.size()) return std::string_view::npos;
    for (std::size_t pos = from; pos + needle.size() <= text.size(); ++pos) {
        std::size_t i = 0;
        while (i < needle.size() && lowerAscii(text[pos + i]) == lowerAscii(needle[i])) ++i;
        if (i == needle.size()) return pos;
    }
    return std::string_view::npos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string textBetween(std::string_view text, std::string_view start, std::string_view end) {
    const std::string startMarker = withQuotes(start);
    const std::string endMarker = withQuotes(end);
    const std::size_t at = findCaseless(text, startMarker, 0);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + startMarker.size();
    const std::size_t until = findCaseless(text, endMarker, from);
    if (until == std::string_view::npos) return {};
    return std::string(text.substr(from, until - from));
}

std::vector<std::string> allTextsBetween(std::string_view text, std::string_view start, std::string_view end,
                                         std::string_view prefix, std::string_view suffix) {
    const std::string pattern = escapePattern(start) + "(.*?)" + escapePattern(end);
    const std::string_view subject = text;

    using Context = std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)>;
    Context context(pcre2_compile_context_create(nullptr), pcre2_compile_context_free);
    pcre2_set_newline(context.get(), PCRE2_NEWLINE_ANYCRLF);  // "." stops at CR as well as LF
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code(
        pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                      PCRE2_UTF | PCRE2_CASELESS | PCRE2_MULTILINE, &errorCode, &errorOffset, context.get()),
        pcre2_code_free);
    if (!code) return {};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr), pcre2_match_data_free);

    // A marker such as "\\*" can make the engine backtrack without end: each match attempt is
    // bounded, and one that runs out ends the search with the entries found so far.
    using MatchContext = std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)>;
    MatchContext limits(pcre2_match_context_create(nullptr), pcre2_match_context_free);
    pcre2_set_match_limit(limits.get(), 100'000);

    std::vector<std::string> entries;
    const auto* subjectBytes = reinterpret_cast<PCRE2_SPTR>(subject.data());
    PCRE2_SIZE offset = 0;
    while (offset <= subject.size()) {
        const int found =
            pcre2_match(code.get(), subjectBytes, subject.size(), offset, 0, match.get(), limits.get());
        if (found < 0) break;
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(match.get());
        // A marker holding "|" (or one that turned the group into something else) can match without
        // the text between taking part: that text is empty.
        const bool between = found >= 2 && ovector[2] != PCRE2_UNSET && ovector[2] <= ovector[3] &&
                             ovector[3] <= subject.size();
        const std::string_view captured =
            between ? subject.substr(ovector[2], ovector[3] - ovector[2]) : std::string_view();
        entries.push_back(std::string(prefix) + std::string(captured) + std::string(suffix));
        if (ovector[1] > ovector[0]) {
            offset = ovector[1];
        } else {  // an empty match: go on after the next character
            offset = ovector[1] + 1;
            while (offset < subject.size() && (static_cast<unsigned char>(subject[offset]) & 0xC0) == 0x80)
                ++offset;
        }
    }
    return entries;
}

std::string escapePattern(std::string_view text) {
    static constexpr std::string_view kSpecial = "?*+[](){}";
    std::string result;
    for (char c : text) {  // a byte of a UTF-8 sequence is never ASCII
        if (kSpecial.find(c) != std::string_view::npos) result += '\\';
        result += c;
    }
    return result;
}

std::string percentEncode(std::string_view utf8) {
    // The GBK form, character by character, so that one GBK cannot hold costs only itself.
    std::string gbk;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t from = pos;
        const char32_t codePoint = nextCodePoint(utf8, pos);
        if (codePoint < 0x80) {
            gbk += static_cast<char>(codePoint);
        } else if (auto converted = utf8ToGbk(utf8.substr(from, pos - from))) {
            gbk += converted.value();
        } else {
            const bool invalid = codePoint == kReplacementChar && pos - from == 1;
            gbk += invalid ? "?" : "&#" + std::to_string(codePoint) + ";";
        }
    }
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(gbk.size() * 3);
    for (char c : gbk) {
        const auto byte = static_cast<unsigned char>(c);
        result += '%';
        result += kDigits[byte >> 4];
        result += kDigits[byte & 0x0F];
    }
    return result;
}

std::string percentDecode(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::string bytes;  // the run of escapes being read
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '%' && pos + 2 < text.size() && hexValue(text[pos + 1]) >= 0 &&
            hexValue(text[pos + 2]) >= 0) {
            bytes += static_cast<char>(hexValue(text[pos + 1]) * 16 + hexValue(text[pos + 2]));
            pos += 2;
            continue;
        }
        result += gbkToUtf8(bytes);
        bytes.clear();
        result += text[pos];
    }
    return result + gbkToUtf8(bytes);
}

}  // namespace nwb::remote
