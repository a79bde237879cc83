// The element pools and the distribution of a text over them.
#include "generation/element_pools.h"

#include <set>

#include "generation/character_draw.h"
#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {

void ElementPools::append(Element element, std::string_view character) {
    if (element == Element::None) return;
    std::lock_guard lock(m_mutex);
    m_pools[slot(element)] += character;
}

std::string ElementPools::pool(Element element) const {
    if (element == Element::None) return {};
    std::lock_guard lock(m_mutex);
    return m_pools[slot(element)];
}

std::string ElementPools::draw(Element element, RandomSource& random) const {
    if (element == Element::None) return {};
    std::lock_guard lock(m_mutex);
    return drawCharacter(m_pools[slot(element)], random);
}

void distributeByElement(std::string_view text, ElementPools& pools) {
    const std::string halfWidth = toHalfWidth(text);
    std::set<std::string_view> placed;
    for (std::string_view character : splitChars(halfWidth)) {
        const Element element = elementCodeOfChar(character);
        if (element == Element::None || !placed.insert(character).second) continue;
        pools.append(element, character);
    }
}

}  // namespace nwb
