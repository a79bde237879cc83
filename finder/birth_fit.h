// Which elements a baby's chart wants, and which of them a name's given characters bring.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "birthchart/birth_chart.h"
#include "knowledge/element.h"
#include "knowledge/result.h"

namespace nwb {

// A set of elements: bit (1 << Element) for each element in it.
using ElementMask = std::uint8_t;

inline constexpr ElementMask elementBit(Element e) {
    return e == Element::None ? 0 : static_cast<ElementMask>(1u << static_cast<int>(e));
}
int elementCount(ElementMask mask);

// The chart's favourable elements: the missing ones, as the report states them; when none is
// missing, the element(s) with the lowest count. 0 for a chart without pillars.
ElementMask favourableElements(const BirthChart& chart);

// The same for the profile's five texts (as the boxes show them). An error says why the texts name no
// moment the calendar charts.
Result<ElementMask> favourableElementsOfBirth(std::string_view year, std::string_view month,
                                              std::string_view day, std::string_view hour,
                                              std::string_view minute);

// The baby's zodiac animal from the profile's five texts: the branch of the year pillar (a birth
// before 立春 has the year before's animal), 0 鼠 … 11 猪; -1 when the texts name no moment the
// calendar charts.
int zodiacAnimalOfBirth(std::string_view year, std::string_view month, std::string_view day,
                        std::string_view hour, std::string_view minute);

// The elements of a mask as text in the order 金 木 水 火 土, separated by `separator`.
std::string elementsText(ElementMask mask, std::string_view separator = "");

}  // namespace nwb
