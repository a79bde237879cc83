// A colour the core hands to the window (report lines, the calendar card, the clock's hands).
// One convention everywhere: the value is 0xRRGGBB, as written in CSS and read by
// QColor::fromRgb, so 0xFF0000 is red.
#pragma once

#include <cstdint>

namespace nwb {

struct Colour {
    std::uint32_t rgb = 0;  // 0xRRGGBB

    constexpr int red() const { return static_cast<int>((rgb >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((rgb >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(rgb & 0xFF); }
    friend constexpr bool operator==(Colour, Colour) = default;
};

}  // namespace nwb
