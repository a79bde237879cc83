// The position rule of a draw.
#include "generation/character_draw.h"

namespace nwb {

std::string drawCharacter(std::string_view pool, RandomSource& random) {
    const int n = static_cast<int>((pool.size() + 1) / 2);
    if (n == 0) return {};
    const int r = random.uniform(n);
    const std::size_t position = r % 2 == 0 ? r + 1 : r + 10;  // 1-based, always odd
    if (position + 1 > pool.size()) return {};
    return std::string(pool.substr(position - 1, 2));
}

}  // namespace nwb
