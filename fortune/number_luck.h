// The built-in number-luck reading of a telephone or messenger number: its last four digits give
// a number from 1 to 80 whose numerology class and text tell its luck.
//
// Threads: pure functions over a table read once; safe from any thread at once.
#pragma once

#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb {

enum class NumberKind { None, Messenger, Mobile, Other };  // no choice, QQ号, 手机号, 其它号码

// The reading's three outputs.
struct NumberLuck {
    int value = 0;            // 1..80
    std::string number;       // 您分析的号码：13800138000（手机号码）（本机推算）
    std::string luck;         // 号码吉凶分析：… the class and title of the value
    std::string personality;  // 主人个性分析：… the meaning of the value
};

// The numerology value of a number: its last four digits (all of them when fewer), divided by 80,
// the remainder, and 80 for a remainder of 0. This is the rule commonly used to read the luck
// of telephone numbers.
int numerologyValueOfDigits(std::string_view digits);

// Reads a number (blanks are ignored). Fails when it holds anything but digits and blanks, or
// no digit. The texts come from the numerology table the program carries.
Result<NumberLuck> readNumberLuck(std::string_view numberText, NumberKind kind);

}  // namespace nwb
