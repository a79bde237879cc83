// Checks of typed names against the character tables.
#include "knowledge/name_input.h"

#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {

bool isKnownNameCharacter(std::string_view ch) { return kangxiStrokesOf(codePointOf(ch)) > 0; }

int countKnownNameCharacters(std::string_view text) {
    int count = 0;
    for (std::string_view ch : splitChars(text)) {
        if (!isKnownNameCharacter(ch)) return 0;
        ++count;
    }
    return count;
}

Status checkSurname(std::string_view text) {
    const int count = countKnownNameCharacters(text);
    if (count < 1 || count > 2) return Error{"请输入一到两个汉字的姓氏"};
    return {};
}

Status checkSingleCharacter(std::string_view text) {
    if (countKnownNameCharacters(text) != 1) return Error{"请输入一个汉字"};
    return {};
}

Status checkFullName(std::string_view text) {
    const int count = countKnownNameCharacters(text);
    if (count < 2 || count > 4) return Error{"名字须为二到四个汉字，且每个字都在字库中"};
    return {};
}

}  // namespace nwb
