// The dictionary's words as a set of GBK code pairs, read once from the compiled-in file.
#include "evaluation/dictionary_words.h"

#include <cstdint>
#include <unordered_set>

#include "evaluation/evaluation_files.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

std::uint32_t keyOf(std::string_view gbk) {
    return (gbkCode(gbk.substr(0, 2)) << 16) | gbkCode(gbk.substr(2, 2));
}

std::unordered_set<std::uint32_t> loadWords() {
    std::unordered_set<std::uint32_t> words;
    std::string_view file = dictionaryWordsFile();
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        const std::string_view line = file.substr(0, end);
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        const std::string gbk = utf8ToGbkLossy(line);
        if (gbk.size() == 4 && gbkCharLength(gbk, 0) == 2 && gbkCharLength(gbk, 2) == 2)
            words.insert(keyOf(gbk));
    }
    return words;
}

}  // namespace

bool isDictionaryWord(std::string_view twoCharsGbk) {
    static const std::unordered_set<std::uint32_t> words = loadWords();
    return twoCharsGbk.size() == 4 && words.contains(keyOf(twoCharsGbk));
}

}  // namespace nwb
