// Checks of typed names against the character tables.
#include "knowledge/name_input.h"

#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb {

bool isKnownNameCharacter(std::string_view ch) {
    const unsigned code = gbkCode(ch);
    return code != 0 && isGbkLeadByte(static_cast<unsigned char>(ch[0])) && kangxiStrokesByCode(code) > 0;
}

int countKnownNameCharacters(std::string_view gbk) {
    int count = 0;
    for (std::string_view ch : splitGbkChars(gbk)) {
        if (!isKnownNameCharacter(ch)) return 0;
        ++count;
    }
    return count;
}

Status checkSurname(std::string_view gbk) {
    const int count = countKnownNameCharacters(gbk);
    if (count < 1 || count > 2) return Error{"请输入一到两个汉字的姓氏"};
    return {};
}

Status checkSingleCharacter(std::string_view gbk) {
    if (countKnownNameCharacters(gbk) != 1) return Error{"请输入一个汉字"};
    return {};
}

Status checkFullName(std::string_view gbk) {
    const int count = countKnownNameCharacters(gbk);
    if (count < 2 || count > 4) return Error{"名字须为二到四个汉字，且每个字都在字库中"};
    return {};
}

}  // namespace nwb
