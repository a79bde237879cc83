// Geometry of the tool's analogue clock: where each hand is drawn on the canvas.
// Pure functions: any thread may call them.
#pragma once

#include "knowledge/colour.h"

namespace nwb {

struct CanvasPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// One straight hand from the centre; the angle in degrees runs clockwise from 3 o'clock (screen
// coordinates, y downwards), so -90 points at 12 o'clock.
struct ClockHand {
    int angleDegrees = 0;
    CanvasPoint from;
    CanvasPoint to;
    int penWidth = 1;
    Colour colour;
};

struct ClockDrawing {
    ClockHand hour;        // black, width 3, 29 pixels on a 160 canvas
    ClockHand minute;      // black, width 2, 41 pixels
    ClockHand second;      // orange, width 1, 47 pixels
    ClockHand secondTail;  // the second hand's tail, 13 pixels on the other side of the centre
    CanvasPoint capTopLeft, capBottomRight;  // the centre cap, 6 × 6
    Colour capOutline{0xC0C0C0};             // light grey
    Colour capFill{0x606060};                // dark grey
};

// The hands for a time of day on a canvas of the given size. The centre is (width / 2,
// height / 2); a hand with inset k ends at (cx + (cx − k)·cos a, cy + (cy − k)·sin a) cut towards
// zero. The hour hand steps by 3° every six minutes: a = (h·10 + minute div 6 − 30)·3° with h the
// hour on a twelve-hour dial.
ClockDrawing clockDrawing(int hour, int minute, int second, int width = 160, int height = 160);

}  // namespace nwb
