// The five grids of a full name (天格 人格 地格 总格 外格) and their digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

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
// stroke_score.h). Without a surname length the name is read as surnameLength (name_reading.h)
// reads it: two characters are surname + given, three are one surname character + two given ones
// unless the first two form a compound surname (欧阳修 = 欧阳 + 修), four are two + two. With a
// surname length (the surname is known: the profile, --surname) that split holds, unless it leaves
// no or three given characters (then the shape decides). A text that is not two to four characters
// (none of them ASCII) gives invalid (all-empty) grids.
GridNumbers gridNumbers(std::string_view name);
GridNumbers gridNumbers(std::string_view name, int surnameLength);
FiveGrids fiveGrids(std::string_view name);
FiveGrids fiveGrids(std::string_view name, int surnameLength);

// The Kangxi stroke counts of the characters of a text of two to four characters, none of them
// ASCII or a broken byte (0 for a character the tables lack), written into `out`; returns how
// many, or 0 for any other text. Allocation-free, for the generator's millions of names.
std::size_t nameStrokes(std::string_view name, std::array<int, 4>& out);

// The digit of a grid number: the last decimal digit for 11 and up (10 when it is 0), the number
// itself below 11.
int gridDigit(int gridNumber);

// The five digits as texts, in the order heaven, person, earth, total, outer. A grid of 11 or
// more gives its last digit ("10" for 0); any other grid text is kept unchanged, so an empty
// grid gives an empty digit.
std::array<std::string, 5> gridDigits(const FiveGrids& grids);

}  // namespace nwb
