// One row of the built-in character table: what the program knows about one Chinese character.
#pragma once

#include <cstdint>

#include "knowledge/element.h"

namespace nwb {

struct CharRecord {
    char32_t codePoint;       // Unicode code point (啊 = U+554A, 䶮 = U+4DAE)
    const char* pinyin;       // first reading, lower-case ASCII without tone; "" when unknown
    std::uint8_t tone;        // tone of that reading: 1..4, 0 for the neutral tone or unknown
    Element element;          // element used in name study; None when the character has none
    std::uint8_t kangxi;      // name-study (Kangxi) stroke count of the traditional form; 0 = unknown
    std::uint8_t simplified;  // modern stroke count of the simplified form; 0 = unknown
};

}  // namespace nwb
