// Reading the unlucky-word list.
#include "evaluation/unlucky_words.h"

#include <cctype>

#include "evaluation/evaluation_files.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// "fan4" -> {"fan", 4}; "lü3" and "lv3" -> {"lv", 3}; nothing else than letters and one digit.
bool readNumberedSyllable(std::string_view text, Syllable& out) {
    std::string plain;
    int tone = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (text.substr(i).starts_with("ü")) {
            plain += 'v';
            i += std::string_view("ü").size() - 1;
        } else if (std::isalpha(c)) {
            plain += static_cast<char>(std::tolower(c));
        } else if (c >= '0' && c <= '5' && i + 1 == text.size()) {
            tone = c == '5' ? 0 : c - '0';
        } else {
            return false;
        }
    }
    if (plain.empty()) return false;
    out = {std::move(plain), tone};
    return true;
}

}  // namespace

Result<std::vector<UnluckyWord>> parseUnluckyWords(std::string_view tsvUtf8) {
    std::vector<UnluckyWord> words;
    for (const DataRow& row : dataRows(tsvUtf8)) {
        const std::vector<std::string_view>& fields = row.fields;
        auto bad = [&](std::string_view why) {
            return Error{"unlucky-word list, line " + std::to_string(row.lineNumber) + ": " +
                         std::string(why)};
        };
        if (fields.size() < 2 || fields[0].empty()) return bad("expected word<TAB>pinyin<TAB>category");
        UnluckyWord word;
        auto text = checkedUtf8(fields[0]);
        if (!text) return bad("the word is not UTF-8 text");
        word.word = std::move(text).value();
        for (std::string_view piece : splitList(fields[1], " ")) {
            Syllable syllable;
            if (!readNumberedSyllable(piece, syllable))
                return bad("unreadable syllable \"" + std::string(piece) + "\"");
            word.syllables.push_back(std::move(syllable));
        }
        if (word.syllables.size() != charCount(word.word))
            return bad("the pinyin does not give one syllable per character");
        if (fields.size() > 2) word.category = fields[2];
        if (word.syllables.size() >= 2) words.push_back(std::move(word));
    }
    return words;
}

const std::vector<UnluckyWord>& builtInUnluckyWords() {
    static const std::vector<UnluckyWord> words = [] {
        auto parsed = parseUnluckyWords(unluckyWordsFile());
        // The compiled-in list is checked by a test; a broken list warns about nothing rather than
        // stopping the program.
        return parsed ? std::move(parsed).value() : std::vector<UnluckyWord>{};
    }();
    return words;
}

}  // namespace nwb
