// The seed of the program's random source: given on the command line (--seed), else by the
// environment (NWB_SEED, for reproducible test runs), else fresh from the operating system.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "generation/random_source.h"

namespace nwb::app {

inline constexpr const char* kSeedVariable = "NWB_SEED";

// A decimal seed; nothing for an empty or malformed text.
inline std::optional<std::uint64_t> parseSeed(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    try {
        return std::stoull(text);
    } catch (...) {  // out of range
        return std::nullopt;
    }
}

inline std::uint64_t chooseSeed(std::optional<std::uint64_t> given) {
    if (given) return *given;
    if (const char* fromEnvironment = std::getenv(kSeedVariable))
        if (auto seed = parseSeed(fromEnvironment)) return *seed;
    return SeededRandomSource::freshSeed();
}

}  // namespace nwb::app
