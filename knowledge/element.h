// The five elements (五行) of name study and of the calendar, with their names.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

#include "knowledge/text.h"

namespace nwb {

// One of the five elements; None means "no element" (a character or number without one).
enum class Element : std::uint8_t { None, Metal, Wood, Water, Fire, Earth };

// The five in the program's order 金 木 水 火 土, which every list of the five follows.
inline constexpr std::array<Element, 5> kFiveElements = {Element::Metal, Element::Wood, Element::Water,
                                                         Element::Fire, Element::Earth};

// Their names in UTF-8, in the same order.
inline constexpr std::array<std::string_view, 5> kFiveElementNames = {"金", "木", "水", "火", "土"};

// The element's name; "" for Element::None.
inline const std::string& elementText(Element element) {
    switch (element) {
        case Element::Metal:
            return "金"_text;
        case Element::Wood:
            return "木"_text;
        case Element::Water:
            return "水"_text;
        case Element::Fire:
            return "火"_text;
        case Element::Earth:
            return "土"_text;
        case Element::None:
            break;
    }
    return ""_text;
}

// A set of elements: bit (1 << Element) for each element in it.
using ElementMask = std::uint8_t;

inline constexpr ElementMask elementBit(Element e) {
    return e == Element::None ? 0 : static_cast<ElementMask>(1u << static_cast<int>(e));
}

// The set of all five.
inline constexpr ElementMask kAllFiveElements = [] {
    ElementMask mask = 0;
    for (Element e : kFiveElements) mask |= elementBit(e);
    return mask;
}();

// How many elements the set holds.
inline constexpr int elementCount(ElementMask mask) { return std::popcount(static_cast<unsigned>(mask)); }

// The elements of a set as text in the order 金 木 水 火 土, separated by `separator`.
inline std::string elementsText(ElementMask mask, std::string_view separator = "") {
    std::string text;
    for (Element e : kFiveElements) {
        if (!(mask & elementBit(e))) continue;
        if (!text.empty()) text += separator;
        text += elementText(e);
    }
    return text;
}

}  // namespace nwb
