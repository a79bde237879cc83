// The five grids of a full name (天格 人格 地格 总格 外格) and their digits.
// Every function is pure and safe from any thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "knowledge/full_name.h"

namespace nwb {

// The grids as decimal texts, in the program's order; all empty for a name that is not 2, 3 or 4
// characters.
struct FiveGrids {
    std::string heaven;  // 天格
    std::string earth;   // 地格
    std::string outer;   // 外格
    std::string total;   // 总格
    std::string person;  // 人格
};

// The same grids as numbers; `valid` is false for a name of unsupported length.
struct GridNumbers {
    bool valid = false;
    int heaven = 0, earth = 0, outer = 0, total = 0, person = 0;
};

// The grids of a full name from its Kangxi stroke counts (the rules: gridNumbersOf in
// stroke_score.h), split into surname and given name as the FullName says.
GridNumbers gridNumbers(const FullName& name);
FiveGrids fiveGrids(const FullName& name);

// The same for a text, read as FullName::fromText(text, surnameLength) reads it: the surname's
// length when it is known (the profile, --surname) and leaves one or two given characters, else the
// name's shape (欧阳修 = 欧阳 + 修). A text that is no full name gives invalid (all-empty) grids.
GridNumbers gridNumbers(std::string_view name, int surnameLength = 0);
FiveGrids fiveGrids(std::string_view name, int surnameLength = 0);

// The digit of a grid number: the last decimal digit for 11 and up (10 when it is 0), the number
// itself below 11.
int gridDigit(int gridNumber);

// The five digits as texts, in the order heaven, person, earth, total, outer. A grid of 11 or
// more gives its last digit ("10" for 0); any other grid text is kept unchanged, so an empty
// grid gives an empty digit.
std::array<std::string, 5> gridDigits(const FiveGrids& grids);

}  // namespace nwb
