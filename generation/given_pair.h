// The two given characters of a three-character name, with the element restrictions.
#pragma once

#include <string>
#include <string_view>

#include "generation/element_pools.h"
#include "generation/random_source.h"
#include "knowledge/char_record.h"

namespace nwb {

// A restriction of one given character to the element pool of one element.
struct ElementRestriction {
    bool ticked = false;              // its check box (第二个字 / 第三个字五行限定); default off
    Element element = Element::None;  // the element of its selected radio button; None when none is selected
};

// First character followed by second, each one drawCharacter:
//   restriction ticked with an element -> over that element's pool, as it is at the draw;
//   otherwise -> over `genderPool`.
// A restriction ticked with no element selected draws from the gender pool, as an unticked one
// does: the user has not said which element, so the name is not restricted. The first character
// is drawn before the second.
std::string pickGivenPair(std::string_view genderPool, const ElementRestriction& first,
                          const ElementRestriction& second, const ElementPools& elementPools,
                          RandomSource& random);

}  // namespace nwb
