// Pinyin syllables with their tone: writing the tone mark onto a plain syllable and reading it back.
//
// A plain syllable is lower-case ASCII with ü written "v" (lv), as the character tables keep it;
// a marked syllable is UTF-8 with the tone written on its vowel (lǜ). Pure functions, safe from
// any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nwb {

struct Syllable {
    std::string plain;  // "zeng", "lv"
    int tone = 0;       // 1..4, 0 for the neutral tone
    friend bool operator==(const Syllable&, const Syllable&) = default;
};

// The syllable with its tone mark, UTF-8: ("wang", 2) -> "wáng", ("lv", 4) -> "lǜ", ("de", 0) -> "de",
// ("m", 1) -> "m̄". The mark goes on a, else e, else the o of "ou", else the last vowel; a syllable
// without a vowel takes it on its first letter. A tone outside 1..4 writes no mark.
std::string markedPinyin(std::string_view plain, int tone);

// Reads one marked syllable ("zēng", "lǜ", "de"); nullopt when it holds anything but pinyin
// letters and at most one tone mark.
std::optional<Syllable> readMarkedSyllable(std::string_view utf8);

}  // namespace nwb
