// The built-in character and number tables: Chinese-character test, pinyin, element, stroke
// counts, the luck class of a numerology number and the element of a number.
//
// Every function takes and returns GBK text, is a pure function of its arguments and is safe to
// call from any thread. Lookups that find nothing give the empty text, or 0 for a count.
#pragma once

#include <string>
#include <string_view>

#include "knowledge/char_record.h"

namespace nwb {

// Is the text at least two bytes long once all blanks are removed, and are its first two bytes a
// GB2312 Chinese character (lead 0xB0..0xF7, trail 0xA1..0xFE)? Blanks are not skipped for the
// byte test, so " 王" is false.
bool isHanzi(std::string_view text);

// The pinyin of the text's GB2312 Chinese characters (first reading, lower case, no tone); other
// characters are kept in half-width form. With `withBlank` every syllable is followed by a blank.
std::string pinyinLine(std::string_view text, bool withBlank);

// The element of a character as text ("金", "木", "水", "火", "土" in GBK) or "". A text of more
// than one character matches no table row and gives "".
std::string elementOfChar(std::string_view ch);
Element elementCodeOfChar(std::string_view ch);

// Name-study (Kangxi) stroke count of the traditional form the character has in names (周 8, not
// 週 15; 宝 as 寶 20); 0 when unknown. A text of more than one character gives 0.
int kangxiStrokes(std::string_view ch);

// Modern stroke count; -1 when the text does not start with a GB2312 Chinese character code
// (lead 0xB0..0xF7, trail 0xA1..0xFE), 0 for the five unassigned codes 0xD7FA..0xD7FE.
int simplifiedStrokes(std::string_view ch);

// Per-character values of a name of 4, 6 or 8 bytes joined by "-"; "" for any other length.
std::string charElementsLine(std::string_view name);
std::string simplifiedStrokesLine(std::string_view name);
std::string kangxiStrokesLine(std::string_view name);

// GBK text of an element ("" for Element::None).
const std::string& elementText(Element element);

// Element of a number: 1,2 木; 3,4 火; 5,6 土; 7,8 金; 9,10 水; otherwise None.
Element elementCodeOfNumber(int number);
std::string elementOfNumber(int number);

// The pinyin of one two-byte character, "" when unknown.
std::string_view pinyinOfChar(std::string_view ch);

// The tone of that reading: 1..4, 0 for the neutral tone or an unknown character.
int toneOfChar(std::string_view ch);

// Fast lookups by GBK code for the scoring hot path (code = lead << 8 | trail).
int kangxiStrokesByCode(unsigned code);

}  // namespace nwb
