// The computer's clock and power as the calendar tool uses them, behind a small interface so tests
// put a fake in their place and never touch the real machine.
// A SystemControl is called from the thread that owns it (the calendar tool's window thread);
// currentLocalTime and setLocalClock may be called from any thread.
#pragma once

#include <ctime>
#include <functional>

#include "birthchart/julian_day.h"
#include "knowledge/result.h"

namespace nwb {

class SystemControl {
public:
    virtual ~SystemControl() = default;
    // Sets the computer's clock to a local date-time. Fails with a message a person understands
    // (no right to do it, a moment the clock cannot hold).
    virtual Status setLocalTime(const CivilDateTime& moment) = 0;
    // Powers the computer off at once, closing programs without asking. Fails with a message when
    // the system refuses.
    virtual Status powerOff() = 0;
    // The local date-time now.
    virtual CivilDateTime now() const = 0;
};

// The local date-time of the computer's clock now.
CivilDateTime currentLocalTime();

// How the clock is set: clock_settime(2) in the program, a recorder in tests of the error texts.
using ClockSetCall = std::function<int(clockid_t, const timespec*)>;

// Turns the local date-time into the real-time clock's seconds (through the time zone of the
// process) and sets the clock with `call`. Without the right to set the clock (EPERM) the message
// says that the program needs administrator rights; other failures name the system's reason.
Status setLocalClock(const CivilDateTime& moment, const ClockSetCall& call);

}  // namespace nwb
