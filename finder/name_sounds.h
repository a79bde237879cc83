// What the finder knows of each character of a set, as small numbers, so it judges millions of
// names without building any text; the sounds are ids of the sound check (sound_match.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "evaluation/sound_match.h"
#include "knowledge/char_meanings.h"
#include "knowledge/element.h"

namespace nwb {

class CommonChars;

// What the finder needs to know about one character, gathered once per search.
struct FinderChar {
    char32_t codePoint = 0;   // the character
    std::uint8_t kangxi = 0;  // name-study strokes (the score's input)
    std::uint8_t modern = 0;  // modern strokes, 0 when unknown (how hard it is to write)
    Element element = Element::None;
    std::uint8_t tone = 0;                 // 1..4, 0 neutral or unknown
    std::uint16_t syllable = 0;            // plain syllable id from SoundMatcher; 0 = no reading
    bool common = false;                   // in the first-level common characters
    GenderFeel feel = GenderFeel::Either;  // how it reads in a name (char_meanings.h)
    bool zodiacClash = false;              // its radical clashes with the baby's zodiac animal by custom

    std::uint8_t elementBit() const {
        return element == Element::None ? 0 : static_cast<std::uint8_t>(1u << static_cast<int>(element));
    }
    // The character as UTF-8 text.
    std::string text() const;
};

// The facts of one character.
FinderChar charFacts(std::string_view ch, SoundMatcher& sounds, const CommonChars& common);

}  // namespace nwb
