// Checks of names that a person types: a surname, one given character, a full name.
//
// A name is made of Chinese characters that the character tables know (they have a name-study
// stroke count), because every score is computed from those counts. Each check returns an error
// whose message is a Chinese sentence that the window and the command-line tool show as it is.
// All functions take UTF-8 text, are pure and are safe to call from any thread.
#pragma once

#include <string_view>

#include "knowledge/result.h"

namespace nwb {

// True when `ch` is exactly one character with a name-study stroke count in the tables.
bool isKnownNameCharacter(std::string_view ch);

// The number of characters of `text` when every one of them is a known name character, else 0.
int countKnownNameCharacters(std::string_view text);

// A surname is one or two known Chinese characters. Error: "请输入一到两个汉字的姓氏".
Status checkSurname(std::string_view text);

// A fixed given character is exactly one known Chinese character. Error: "请输入一个汉字".
Status checkSingleCharacter(std::string_view text);

// A full name is two to four known Chinese characters (surname and given name).
// Error: "名字须为二到四个汉字，且每个字都在字库中".
Status checkFullName(std::string_view text);

}  // namespace nwb
