// The program's pseudo-random numbers, behind a small interface so tests can script the draws.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>

namespace nwb {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A uniformly drawn integer from 1 to n inclusive. The caller ensures n >= 1.
    virtual int uniform(int n) = 0;
};

// The program's source: a 64-bit Mersenne Twister seeded once. The same seed gives the same
// numbers on every machine (the mapping to 1..n is written out here, not left to the standard
// library). Safe to share between threads.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(std::uint64_t seed);

    // A seed from the operating system's entropy, for a program start without a given seed.
    static std::uint64_t freshSeed();

    std::uint64_t seed() const { return m_seed; }
    int uniform(int n) override;

private:
    std::uint64_t m_seed;
    std::mt19937_64 m_engine;
    std::mutex m_mutex;
};

}  // namespace nwb
