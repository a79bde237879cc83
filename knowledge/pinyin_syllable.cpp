// Tone marks on pinyin syllables.
#include "knowledge/pinyin_syllable.h"

#include <array>

namespace nwb {
namespace {

// The vowels that carry a tone mark, each with its four marked forms (UTF-8).
struct MarkedVowel {
    char plain;                             // 'v' stands for ü
    std::array<std::string_view, 5> forms;  // unmarked, then tones 1..4
};

constexpr std::array<MarkedVowel, 6> kVowels = {{
    {'a', {"a", "ā", "á", "ǎ", "à"}},
    {'e', {"e", "ē", "é", "ě", "è"}},
    {'i', {"i", "ī", "í", "ǐ", "ì"}},
    {'o', {"o", "ō", "ó", "ǒ", "ò"}},
    {'u', {"u", "ū", "ú", "ǔ", "ù"}},
    {'v', {"ü", "ǖ", "ǘ", "ǚ", "ǜ"}},
}};

// Combining marks for a syllable without a vowel (m̄, ń).
constexpr std::array<std::string_view, 5> kCombiningMarks = {"", "\u0304", "\u0301", "\u030C", "\u0300"};

const MarkedVowel* vowelOf(char c) {
    for (const MarkedVowel& v : kVowels) {
        if (v.plain == c) return &v;
    }
    return nullptr;
}

// Position of the letter that carries the mark, npos for a syllable without a vowel.
std::size_t markPosition(std::string_view plain) {
    if (auto a = plain.find('a'); a != std::string_view::npos) return a;
    if (auto e = plain.find('e'); e != std::string_view::npos) return e;
    if (auto ou = plain.find("ou"); ou != std::string_view::npos) return ou;
    return plain.find_last_of("iouv");
}

}  // namespace

std::string markedPinyin(std::string_view plain, int tone) {
    if (tone < 0 || tone > 4) tone = 0;
    const std::size_t mark = markPosition(plain);
    std::string out;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const MarkedVowel* vowel = vowelOf(plain[i]);
        if (vowel) {
            out += vowel->forms[i == mark ? tone : 0];
        } else {
            out += plain[i];
            if (mark == std::string_view::npos && i == 0) out += kCombiningMarks[tone];
        }
    }
    return out;
}

std::optional<Syllable> readMarkedSyllable(std::string_view utf8) {
    Syllable syllable;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char c = utf8[pos];
        if (c >= 'a' && c <= 'z') {
            syllable.plain += c;
            ++pos;
            continue;
        }
        bool matched = false;
        for (const MarkedVowel& vowel : kVowels) {
            for (int tone = 0; tone <= 4 && !matched; ++tone) {
                const std::string_view form = vowel.forms[tone];
                if (form.size() > 1 && utf8.substr(pos, form.size()) == form) {
                    if (tone > 0 && syllable.tone > 0) return std::nullopt;
                    syllable.plain += vowel.plain;
                    if (tone > 0) syllable.tone = tone;
                    pos += form.size();
                    matched = true;
                }
            }
        }
        for (int tone = 1; tone <= 4 && !matched; ++tone) {
            const std::string_view mark = kCombiningMarks[tone];
            if (!syllable.plain.empty() && syllable.tone == 0 && utf8.substr(pos, mark.size()) == mark) {
                syllable.tone = tone;
                pos += mark.size();
                matched = true;
            }
        }
        if (!matched) return std::nullopt;
    }
    if (syllable.plain.empty()) return std::nullopt;
    return syllable;
}

}  // namespace nwb
