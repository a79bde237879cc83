// The seed of the program's random source: given on the command line (--seed), else by the
// environment (NWB_SEED, for reproducible test runs), else fresh from the operating system.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "generation/random_source.h"
#include "knowledge/number_text.h"

namespace nwb::app {

inline constexpr const char* kSeedVariable = "NWB_SEED";

// A decimal seed; nothing for an empty or malformed text.
inline std::optional<std::uint64_t> parseSeed(const std::string& text) {
    return readWholeNumber<std::uint64_t>(text);
}

// The seed given (from --seed or NWB_SEED, read by the caller), else a fresh one.
inline std::uint64_t chooseSeed(std::optional<std::uint64_t> given) {
    return given ? *given : SeededRandomSource::freshSeed();
}

}  // namespace nwb::app
