// The analogue clock's hands.
#include "calendar_tool/clock_hands.h"

#include <cmath>
#include <numbers>

namespace nwb {
namespace {

constexpr Colour kBlack{0x000000};
constexpr Colour kOrange{0xFF8000};

// Cuts towards zero, but first snaps values within rounding noise of a whole number (cos 90° is
// 6e-17, not 0), so a hand straight up does not lean by a pixel.
int cutTowardsZero(double value) {
    const double nearest = std::round(value);
    if (std::abs(value - nearest) < 1e-9) return static_cast<int>(nearest);
    return static_cast<int>(value);
}

ClockHand hand(int cx, int cy, int angleDegrees, int inset, int penWidth, Colour colour) {
    const double a = angleDegrees * std::numbers::pi / 180.0;
    return {
        angleDegrees,
        {cx, cy},
        {cutTowardsZero(cx + (cx - inset) * std::cos(a)), cutTowardsZero(cy + (cy - inset) * std::sin(a))},
        penWidth,
        colour};
}

}  // namespace

ClockDrawing clockDrawing(int hour, int minute, int second, int width, int height) {
    const int cx = width / 2, cy = height / 2;
    const int h = hour <= 12 ? hour : hour - 12;
    ClockDrawing drawing;
    drawing.hour = hand(cx, cy, (h * 10 + minute / 6 - 30) * 3, 51, 3, kBlack);
    drawing.minute = hand(cx, cy, (minute - 15) * 6, 39, 2, kBlack);
    drawing.second = hand(cx, cy, (second - 15) * 6, 33, 1, kOrange);
    drawing.secondTail = hand(cx, cy, (second - 15) * 6, 93, 1, kOrange);
    drawing.capTopLeft = {cx - 3, cy - 3};
    drawing.capBottomRight = {cx + 3, cy + 3};
    return drawing;
}

}  // namespace nwb
