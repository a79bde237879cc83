// Drawing one character from a pool by the generator's position rule.
#pragma once

#include <string>
#include <string_view>

#include "generation/random_source.h"

namespace nwb {

// One character (two bytes) of a GBK pool, or "" when the draw falls past its end.
//
// With n = the pool's byte length / 2 rounded to the nearest integer (halves up), one number
// r from 1 to n is drawn; the character starts at the 1-based byte position r + 1 for an even r
// and r + 10 for an odd r. So the pool's first character is never drawn, and of n characters only
// the 2nd to the (n/2 rounded down + 1)-th and the 6th to the (n/2 rounded up + 5)-th can come out,
// those in both ranges twice as often: characters 2 to 213 of FemalePool, 2 to 503 of MalePool.
// An empty pool gives "" without drawing a number.
std::string drawCharacter(std::string_view pool, RandomSource& random);

}  // namespace nwb
