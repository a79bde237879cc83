// ElementPools: five character pools, one per element, that only grow while the program runs.
#pragma once

#include <array>
#include <mutex>
#include <string>
#include <string_view>

#include "generation/random_source.h"
#include "knowledge/char_record.h"

namespace nwb {

// Each pool is a plain run of characters (UTF-8) whose element is that pool's. They start empty
// and are only appended to (by distributeByElement), never cleared, so distributing the same text
// twice holds its characters twice. Safe to use from several threads.
class ElementPools final {
public:
    // Appends one character to the pool of `element`; Element::None is ignored.
    void append(Element element, std::string_view character);

    // A copy of one pool ("" for Element::None).
    std::string pool(Element element) const;

    // drawCharacter over the pool of `element` as it is at this moment ("" for Element::None).
    std::string draw(Element element, RandomSource& random) const;

private:
    static int slot(Element element) { return static_cast<int>(element) - 1; }

    mutable std::mutex m_mutex;
    std::array<std::string, 5> m_pools;  // 金 木 水 火 土
};

// Appends the characters of a text to the element pools by their element. Full-width ASCII is
// made half-width first; characters without an element are skipped, and within one call each
// character is placed once only.
void distributeByElement(std::string_view text, ElementPools& pools);

}  // namespace nwb
