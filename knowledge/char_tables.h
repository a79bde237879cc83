// The built-in character and number tables: Chinese-character test, pinyin, element, stroke
// counts, the luck class of a numerology number and the element of a number.
//
// The table holds every Chinese character of GBK and the 8,105 characters of the 通用规范汉字表
// (276 of them outside GBK, such as 䶮 and 𬌗), under the same rules. Every function takes and
// returns UTF-8 text (one character is one code point), is a pure function of its arguments and
// is safe to call from any thread. Lookups that find nothing give the empty text, or 0 for a count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "knowledge/char_record.h"

namespace nwb {

// Is the first character of the text a Chinese character of the table? Blanks are not skipped,
// so " 王" is false.
bool isHanzi(std::string_view text);

// The pinyin of the text's Chinese characters (first reading, lower case, no tone); other
// characters are kept in half-width form. With `withBlank` every syllable is followed by a blank.
std::string pinyinLine(std::string_view text, bool withBlank);

// The element of a character as text ("金", "木", "水", "火", "土") or "". A text of more than
// one character matches no table row and gives "".
std::string elementOfChar(std::string_view ch);
Element elementCodeOfChar(std::string_view ch);

// Name-study (Kangxi) stroke count of the traditional form the character has in names (周 8, not
// 週 15; 宝 as 寶 20); 0 when unknown. A text of more than one character gives 0.
int kangxiStrokes(std::string_view ch);

// Modern stroke count; -1 when the text is not one Chinese character of the table.
int simplifiedStrokes(std::string_view ch);

// Per-character values of a name of 2, 3 or 4 characters joined by "-"; "" for any other length.
std::string charElementsLine(std::string_view name);
std::string simplifiedStrokesLine(std::string_view name);
std::string kangxiStrokesLine(std::string_view name);

// Element of a number: 1,2 木; 3,4 火; 5,6 土; 7,8 金; 9,10 水; otherwise None.
Element elementCodeOfNumber(int number);
std::string elementOfNumber(int number);

// The pinyin of one character, "" when unknown.
std::string_view pinyinOfChar(std::string_view ch);

// The tone of that reading: 1..4, 0 for the neutral tone or an unknown character.
int toneOfChar(std::string_view ch);

// Fast lookups by code point for the scoring hot path; 0 / None when the table has no row.
int kangxiStrokesOf(char32_t codePoint);
Element elementOf(char32_t codePoint);

// Dense numbering of the table's characters, for bit sets over characters: a slot in
// [0, charSlotCount()) for a character of the table, -1 for any other code point.
int charSlot(char32_t codePoint);
std::size_t charSlotCount();

// The character in a slot (UTF-8), "" for a slot out of range.
std::string charOfSlot(int slot);

}  // namespace nwb
