// The five grids of a full name (天格 人格 地格 总格 外格) and their digits.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nwb {

// The grids as decimal texts, in the program's order; all empty for a name whose byte length is
// not 4, 6 or 8.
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

// Splits the GBK name by byte length and sums Kangxi strokes:
//   4 bytes S+G:         heaven k(S)+1, earth k(G)+1, outer 2, total = person = k(S)+k(G)
//   6 bytes S+G1+G2:     heaven k(S)+1, earth k(G1)+k(G2), outer k(G2)+1, total all, person k(S)+k(G1)
//   8 bytes C1C2+C3C4:   heaven k(C1)+k(C2), earth k(C3)+k(C4), outer k(C1)+k(C4), total all,
//                        person k(C2)+k(C3)
// A six-byte name is always one surname character and two given ones.
GridNumbers gridNumbers(std::string_view name);
FiveGrids fiveGrids(std::string_view name);

// The digit of a grid number: the last decimal digit for 11 and up (10 when it is 0), the number
// itself below 11.
int gridDigit(int gridNumber);

// The five digits as texts, in the order heaven, person, earth, total, outer. A grid of 11 or
// more gives its last digit ("10" for 0); any other grid text is kept unchanged, so an empty
// grid gives an empty digit.
std::array<std::string, 5> gridDigits(const FiveGrids& grids);

}  // namespace nwb
