// The seeded random source.
#include "generation/random_source.h"

namespace nwb {

SeededRandomSource::SeededRandomSource(std::uint64_t seed) : m_seed(seed), m_engine(seed) {}

std::uint64_t SeededRandomSource::freshSeed() {
    std::random_device device;
    return static_cast<std::uint64_t>(device()) << 32 | device();
}

int SeededRandomSource::uniform(int n) {
    // Reject the few lowest engine values that would favour small results, then reduce.
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t rejectBelow = (0 - bound) % bound;  // 2^64 mod n
    std::lock_guard lock(m_mutex);
    for (;;) {
        std::uint64_t value = m_engine();
        if (value >= rejectBelow) return static_cast<int>(value % bound) + 1;
    }
}

}  // namespace nwb
