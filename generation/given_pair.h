// The two given characters of a three-character name, each drawn from the gender's pool or from
// the pool of one element.
// The draw reads the element pools and takes numbers from the random source it is given; safe from
// any thread that may use them (element_pools.h, random_source.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generation/element_pools.h"
#include "generation/random_source.h"
#include "knowledge/char_record.h"

namespace nwb {

// First character followed by second, each one drawCharacter:
//   with an element (other than None) -> over that element's pool, as it is at the draw;
//   without one                       -> over `genderPool`.
// The first character is drawn before the second.
std::string pickGivenPair(std::string_view genderPool, std::optional<Element> firstElement,
                          std::optional<Element> secondElement, const ElementPools& elementPools,
                          RandomSource& random);

}  // namespace nwb
