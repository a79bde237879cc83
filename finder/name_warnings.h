// Warnings about a name a parent may not see at first glance: a rare character, a sound like
// something unfortunate, a flat or stumbling rhythm, a repeated character, a character hard to write.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "finder/name_sounds.h"

namespace nwb {

enum class WarningKind : std::uint8_t {
    RareCharacter,      // a given character outside the first-level common characters
    UnluckySound,       // the syllables contain a word of the unlucky-word list
    SameTone,           // every syllable in the same tone
    AlikeSyllables,     // two neighbouring syllables sound alike (a doubled given name excepted)
    RepeatedCharacter,  // a surname character again in the given name
    HardToWrite,        // a given character of more than kHardStrokes modern strokes
    ZodiacClash,        // mild: a given character's radical clashes with the zodiac animal by custom
    OrdinaryWord,       // a note, not a warning: the name holds an ordinary word (海藻, 王子)
};

inline constexpr int kHardStrokes = 25;

struct NameWarning {
    WarningKind kind;
    bool strong = true;  // false for a mild warning (a word heard in other tones or a merged accent)
    bool note = false;   // a plain note rather than a warning (OrdinaryWord)
    std::string reason;  // for a person to read
};

// "strong", "mild" or "note", for files and the command line.
std::string_view warningLevelKey(const NameWarning& warning);

// The kind as a short English word for files and the command line ("rare", "sound", …).
std::string_view warningKindKey(WarningKind kind);

// A name as the finder holds it: its characters' facts, surname first.
struct NameFacts {
    const FinderChar* chars[4]{};
    int count = 0;
    int surnameLength = 1;
    NameSyllables syllables;  // the surname read as a surname, the given characters by first reading
    int zodiacAnimal = -1;    // for the reason of a zodiac clash (0 鼠 … 11 猪)
};

// True when the name draws any warning (notes aside); stops at the first. Allocation-free; safe
// from any thread once the matcher is built.
bool hasWarning(const NameFacts& name, const SoundMatcher& sounds);

// Every warning of the name with its reason, then the notes.
std::vector<NameWarning> describeWarnings(const NameFacts& name, const SoundMatcher& sounds);

}  // namespace nwb
