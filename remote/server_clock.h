// The service's clock as the program follows it: the server's time of day, read once when the
// service is connected and then moved on one second per tick of a one-second timer. A plain value:
// used from the thread that owns it (the desktop program: the GUI thread).
#pragma once

#include <string>
#include <string_view>

namespace nwb::remote {

class ServerClock {
public:
    static constexpr int kSecondsPerDay = 24 * 60 * 60;

    int secondsOfDay() const { return m_seconds; }
    int hour() const { return m_seconds / 3600; }
    int minute() const { return m_seconds / 60 % 60; }
    int second() const { return m_seconds % 60; }

    // Sets the time of day; `seconds` is taken modulo one day.
    void set(int seconds) { m_seconds = ((seconds % kSecondsPerDay) + kSecondsPerDay) % kSecondsPerDay; }
    void set(int hour, int minute, int second) { set(hour * 3600 + minute * 60 + second); }

    // One second on; 23:59:59 becomes 0:0:0.
    void tick() { set(m_seconds + 1); }

private:
    int m_seconds = 0;  // midnight until the service has been read
};

// The time of day in a server-time reply (UTF-8): the last h:m or h:m:s in the text, after an
// optional date. A 12-hour time follows "上午 " (morning) or "下午 " (afternoon); 下午 adds twelve
// hours to 1..11 o'clock, and 上午 12 o'clock is midnight. A text without a readable time gives
// midnight (0).
int parseServerTime(std::string_view reply);

// True when parseServerTime finds a time of day in the reply (not midnight for want of one).
bool holdsServerTime(std::string_view reply);

}  // namespace nwb::remote
