// "Now" for the window: the system clock in the program, a fixed moment in tests.
#pragma once

#include <QDateTime>

namespace nwb::app {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;  // local date and time
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

}  // namespace nwb::app
