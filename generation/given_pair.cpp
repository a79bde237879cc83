// The two-character pick with its element pools.
#include "generation/given_pair.h"

#include "generation/character_draw.h"

namespace nwb {
namespace {

std::string drawOne(std::string_view genderPool, std::optional<Element> element,
                    const ElementPools& elementPools, RandomSource& random) {
    if (element && *element != Element::None) return elementPools.draw(*element, random);
    return drawCharacter(genderPool, random);
}

}  // namespace

std::string pickGivenPair(std::string_view genderPool, std::optional<Element> firstElement,
                          std::optional<Element> secondElement, const ElementPools& elementPools,
                          RandomSource& random) {
    std::string pair = drawOne(genderPool, firstElement, elementPools, random);
    pair += drawOne(genderPool, secondElement, elementPools, random);
    return pair;
}

}  // namespace nwb
