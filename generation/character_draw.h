// Drawing one character from a pool by the generator's position rule.
// Pure apart from the random source it is given; safe from any thread that owns that source.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "generation/random_source.h"

namespace nwb {

// One character of a pool (UTF-8, one character after another), or "" when the draw falls past
// its end.
//
// With n = the pool's number of characters, one number r from 1 to n is drawn; the character
// drawn is the (r/2 + 1)-th for an even r and the ((r + 9)/2 + 1)-th for an odd r (drawnCharIndex).
// So the pool's first character is never drawn, and of n characters only the 2nd to the
// (n/2 rounded down + 1)-th and the 6th to the (n/2 rounded up + 5)-th can come out, those in both
// ranges twice as often: characters 2 to 213 of FemalePool, 2 to 503 of MalePool. An empty pool
// gives "" without drawing a number.
std::string drawCharacter(std::string_view pool, RandomSource& random);

// The index (from 0) of the character that a drawn number r (from 1) points at: r / 2 for an even
// r, (r + 9) / 2 for an odd one.
constexpr std::size_t drawnCharIndex(int r) {
    return static_cast<std::size_t>(r % 2 == 0 ? r / 2 : (r + 9) / 2);
}

}  // namespace nwb
