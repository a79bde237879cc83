// The position rule of a draw.
#include "generation/character_draw.h"

#include "knowledge/text.h"

namespace nwb {

std::string drawCharacter(std::string_view pool, RandomSource& random) {
    const int n = static_cast<int>(charCount(pool));
    if (n == 0) return {};
    return std::string(charAt(pool, drawnCharIndex(random.uniform(n))));
}

}  // namespace nwb
