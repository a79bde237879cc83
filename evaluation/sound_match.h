// How the syllables of a name sound against the list of words a name should not sound like: each
// plain syllable gets a small id, so millions of names are checked without building any text.
//
// Three levels of likeness:
//   strong  the same syllables in the same tones as a listed word (吴望 wú wàng and 无望);
//   mild    the same syllables in other tones (范纯 fàn chún and 犯蠢 fàn chǔn), or the same tones
//           with sounds that common accents merge: n/l, zh/z, ch/c, sh/s, an/ang, en/eng, in/ing
//           (刘 liú and 牛 niú; 陈 chén and 岑 cén).
// A listed word in the neutral tone matches any tone (a name character is never neutral).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "evaluation/unlucky_words.h"

namespace nwb {

// A name's syllables, surname first; at most four.
struct NameSyllables {
    std::uint16_t syllable[4]{};  // ids from SoundMatcher::idOf; 0 = no reading
    std::uint8_t tone[4]{};       // 1..4, 0 unknown
    int count = 0;
};

enum class SoundLevel : std::uint8_t { None, Mild, Strong };

// The plain syllable as a speaker who merges n/l, zh/z, ch/c, sh/s, an/ang, en/eng and in/ing says
// it ("zhang" -> "zan", "ning" -> "lin"); other syllables unchanged.
std::string mergedSound(std::string_view plain);

// The words of the list as syllable ids. Ids are handed out while a search is set up (idOf);
// finding words afterwards only reads and is safe from any thread.
class SoundMatcher final {
public:
    explicit SoundMatcher(const std::vector<UnluckyWord>& words);

    // The id of a plain syllable ("wang"); a new id when it has none yet. 0 for "".
    std::uint16_t idOf(std::string_view plain);

    struct Match {
        int word = -1;  // index into the word list, -1 when no word matches
        SoundLevel level = SoundLevel::None;
    };
    // The strongest listed word standing in any run of neighbouring syllables (the whole name, or
    // across the surname boundary too): a strong match before a mild one, then the earliest.
    Match find(const NameSyllables& name) const;

    const UnluckyWord& word(int index) const { return m_words[index]; }
    std::size_t wordCount() const { return m_words.size(); }

private:
    static constexpr int kMaxIds = 1024;

    std::vector<UnluckyWord> m_words;
    std::vector<std::vector<std::uint16_t>> m_ids;  // syllable ids of each word
    std::unordered_map<std::string, std::uint16_t> m_idOf;
    std::unordered_map<std::string, std::uint16_t> m_mergedIdOf;
    std::vector<std::uint16_t> m_merged;  // merged-sound id of every syllable id
    std::unordered_map<std::uint32_t, std::vector<int>> m_wordsByOpening;  // by merged first two
    std::vector<bool> m_opening;  // flat kMaxIds² flags of the same pairs, for a quick "no"
};

// How a whole full name sounds against the built-in word list, each character read as a name
// reads it (the surname as a surname, the given name by its name readings). `surnameLength` 0
// reads the surname off the name. For lists that mark names one at a time; safe from any thread.
struct NameSound {
    SoundLevel level = SoundLevel::None;
    std::string word;     // the listed word it sounds like; "" for none
    std::string reading;  // the word's reading with tone marks (UTF-8)
};
NameSound soundOfName(std::string_view fullName, int surnameLength = 0);

}  // namespace nwb
