// One row of the built-in character table: what the program knows about one GBK character.
#pragma once

#include <cstdint>

namespace nwb {

// The five elements in the program's display order 金 木 水 火 土; None means "no element".
enum class Element : std::uint8_t { None, Metal, Wood, Water, Fire, Earth };

struct CharRecord {
    std::uint16_t gbk;        // GBK code, lead byte in the high half (啊 = 0xB0A1)
    const char* pinyin;       // first reading, lower-case ASCII without tone; "" when unknown
    std::uint8_t tone;        // tone of that reading: 1..4, 0 for the neutral tone or unknown
    Element element;          // element used in name study; None when the character has none
    std::uint8_t kangxi;      // name-study (Kangxi) stroke count of the traditional form; 0 = unknown
    std::uint8_t simplified;  // modern stroke count of the simplified form; 0 = unknown
};

}  // namespace nwb
