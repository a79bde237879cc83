// The dictionary's words as a set of code-point pairs, read once from the compiled-in file.
#include "evaluation/dictionary_words.h"

#include <cstdint>
#include <unordered_set>

#include "evaluation/evaluation_files.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// The key of a text of exactly two characters, neither of them ASCII; 0 for any other text.
std::uint64_t keyOf(std::string_view twoChars) {
    std::size_t pos = 0;
    char32_t pair[2]{};
    for (char32_t& codePoint : pair) {
        if (pos == twoChars.size()) return 0;
        codePoint = nextCodePoint(twoChars, pos);
        if (codePoint < 0x80 || codePoint == kReplacementChar) return 0;
    }
    return pos == twoChars.size() ? (std::uint64_t{pair[0]} << 32) | pair[1] : 0;
}

std::unordered_set<std::uint64_t> loadWords() {
    std::unordered_set<std::uint64_t> words;
    for (std::string_view line : dataLines(dictionaryWordsFile()))
        if (const std::uint64_t key = keyOf(line)) words.insert(key);
    return words;
}

}  // namespace

bool isDictionaryWord(std::string_view twoChars) {
    static const std::unordered_set<std::uint64_t> words = loadWords();
    const std::uint64_t key = keyOf(twoChars);
    return key != 0 && words.contains(key);
}

}  // namespace nwb
