// The restriction table of the two-character pick.
#include "generation/given_pair.h"

#include "generation/character_draw.h"

namespace nwb {
namespace {

std::string drawRestricted(std::string_view genderPool, const ElementRestriction& restriction,
                           const ElementPools& elementPools, RandomSource& random) {
    if (restriction.ticked && restriction.element != Element::None)
        return elementPools.draw(restriction.element, random);
    return drawCharacter(genderPool, random);
}

}  // namespace

std::string pickGivenPair(std::string_view genderPool, const ElementRestriction& first,
                          const ElementRestriction& second, const ElementPools& elementPools,
                          RandomSource& random) {
    std::string pair = drawRestricted(genderPool, first, elementPools, random);
    pair += drawRestricted(genderPool, second, elementPools, random);
    return pair;
}

}  // namespace nwb
