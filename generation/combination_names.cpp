// Extracting the characters with PCRE2 and building the pairs.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "generation/combination_names.h"

#include <pcre2.h>

#include <array>
#include <memory>

#include "evaluation/replace_pairs.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// The pattern compiled once; pcre2 code is read-only once compiled, so threads may share it.
const pcre2_code* nonAsciiPattern() {
    static const std::unique_ptr<pcre2_code, CodeDeleter> code = [] {
        int error = 0;
        PCRE2_SIZE offset = 0;
        const char pattern[] = "[^\\x20-\\x7f]";
        return std::unique_ptr<pcre2_code, CodeDeleter>(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern),
                                                                      PCRE2_ZERO_TERMINATED, PCRE2_UTF,
                                                                      &error, &offset, nullptr));
    }();
    return code.get();
}

// Every match of the pattern over UTF-8 text, concatenated.
std::string concatenatedMatches(const std::string& utf8) {
    std::string matched;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> data(
        pcre2_match_data_create_from_pattern(nonAsciiPattern(), nullptr));
    PCRE2_SIZE start = 0;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(utf8.data());
    while (start <= utf8.size()) {
        const int found = pcre2_match(nonAsciiPattern(), subject, utf8.size(), start, 0, data.get(), nullptr);
        if (found < 0) break;
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
        matched.append(utf8, vector[0], vector[1] - vector[0]);
        start = vector[1] > vector[0] ? vector[1] : vector[1] + 1;
    }
    return matched;
}

// LF alone becomes CR LF; CR LF stays.
std::string withCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

std::string removeAll(std::string_view text, std::initializer_list<std::string_view> finds) {
    std::string result(text);
    std::array<ReplacePair, 5> pairs;
    auto it = finds.begin();
    while (it != finds.end()) {
        std::size_t used = 0;
        for (; it != finds.end() && used < pairs.size(); ++it) pairs[used++] = {*it, ""};
        result = replacePairs(result, std::span(pairs.data(), used));
    }
    return result;
}

}  // namespace

std::string extractNameCharacters(std::string_view text) { return concatenatedMatches(withCrLf(text)); }

Status checkPairedCharacterCount(std::size_t pieces) {
    if (pieces <= kMaxPairedCharacters) return {};
    return Error{"汉字太多：一次最多用 " + std::to_string(kMaxPairedCharacters) + " 个字组合（现有 " +
                 std::to_string(pieces) + " 个），请删去一些再试"};
}

Result<NamePairs> combinationNames(std::string surname, std::string_view extracted) {
    std::string cleaned = removeAll(extracted, {"？", "；", "。", "，", "\\"});
    cleaned = removeAll(cleaned, {"\r\n", "'", "[", "]", "<"});
    cleaned = removeAll(cleaned, {" ", "　"});
    if (Status count = checkPairedCharacterCount(charCount(cleaned)); !count) return Error{count.error()};
    return NamePairs(std::move(surname), std::move(cleaned));
}

}  // namespace nwb
