// How the characters of a name sound, as small numbers: each plain syllable gets an id, so the
// finder compares sounds and looks up unlucky words without building any text.
#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "finder/unlucky_words.h"
#include "knowledge/element.h"

namespace nwb {

class CommonChars;

// What the finder needs to know about one character, gathered once per search.
struct FinderChar {
    std::uint16_t code = 0;   // GBK code, lead byte high
    std::uint8_t kangxi = 0;  // name-study strokes (the score's input)
    std::uint8_t modern = 0;  // modern strokes, 0 when unknown (how hard it is to write)
    Element element = Element::None;
    std::uint8_t tone = 0;       // 1..4, 0 neutral or unknown
    std::uint16_t syllable = 0;  // plain syllable id from SoundMatcher; 0 = no reading
    bool common = false;         // in the first-level common characters

    std::uint8_t elementBit() const {
        return element == Element::None ? 0 : static_cast<std::uint8_t>(1u << static_cast<int>(element));
    }
};

// A name's syllables, surname first; at most four.
struct NameSyllables {
    std::uint16_t syllable[4]{};
    std::uint8_t tone[4]{};
    int count = 0;
};

// The unlucky words as syllable ids, and the ids themselves. Ids are handed out while the search
// is set up (idOf, charFacts); finding words afterwards only reads and is safe from any thread.
class SoundMatcher final {
public:
    explicit SoundMatcher(const std::vector<UnluckyWord>& words);

    // The id of a plain syllable ("wang"); a new id when it has none yet. 0 for "".
    std::uint16_t idOf(std::string_view plain);

    struct Match {
        int word = -1;       // index into the word list, -1 when no word matches
        bool exact = false;  // the tones match too (a neutral tone in the word matches any)
    };
    // The strongest unlucky word standing in the syllables: an exact match before one in other
    // tones, then the earliest.
    Match find(const NameSyllables& name) const;

    const UnluckyWord& word(int index) const { return m_words[index]; }

private:
    static std::uint32_t pairKey(std::uint16_t a, std::uint16_t b) { return (std::uint32_t(a) << 16) | b; }

    std::vector<UnluckyWord> m_words;
    std::vector<std::vector<std::uint16_t>> m_ids;  // syllable ids of each word
    std::unordered_map<std::string, std::uint16_t> m_idOf;
    std::unordered_map<std::uint32_t, std::vector<int>> m_wordsByOpening;  // first two syllables
    std::vector<bool> m_opening;  // flat 1024 × 1024 flags of the same pairs, for a quick "no"
    static constexpr int kMaxIds = 1024;
};

// The facts of one two-byte GBK character.
FinderChar charFacts(std::string_view ch, SoundMatcher& sounds, const CommonChars& common);

}  // namespace nwb
