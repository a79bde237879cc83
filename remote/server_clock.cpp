// Reading the server's date-and-time text.
#include "remote/server_clock.h"

#include <algorithm>

namespace nwb::remote {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one to two digits at `pos`; -1 when there are none or more than two.
int readNumber(std::string_view text, std::size_t& pos) {
    int value = 0;
    std::size_t digits = 0;
    while (pos < text.size() && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        if (++digits > 2) return -1;
    }
    return digits == 0 ? -1 : value;
}

}  // namespace

namespace {

// The time of day in the reply, or -1 when it holds none.
int timeInReply(std::string_view reply) {
    const bool morning = reply.find("上午") != std::string_view::npos;
    const bool afternoon = !morning && reply.find("下午") != std::string_view::npos;
    int found = -1;
    int foundHour = 0;
    // Every place where a digit run starts: the last that reads as a time of day wins, so a date
    // in front of it is passed over.
    for (std::size_t start = 0; start < reply.size(); ++start) {
        if (!isDigit(reply[start]) || (start > 0 && (isDigit(reply[start - 1]) || reply[start - 1] == ':')))
            continue;
        std::size_t pos = start;
        const int hour = readNumber(reply, pos);
        if (hour < 0 || hour > 23 || pos >= reply.size() || reply[pos] != ':') continue;
        ++pos;
        const int minute = readNumber(reply, pos);
        if (minute < 0 || minute > 59) continue;
        int second = 0;
        if (pos < reply.size() && reply[pos] == ':') {
            ++pos;
            second = readNumber(reply, pos);
            if (second < 0 || second > 59) continue;
        }
        found = hour * 3600 + minute * 60 + second;
        foundHour = hour;
    }
    if (found < 0) return -1;
    if (afternoon && foundHour >= 1 && foundHour <= 11) found += 12 * 3600;
    if (morning && foundHour == 12) found -= 12 * 3600;
    return found;
}

}  // namespace

int parseServerTime(std::string_view reply) { return std::max(timeInReply(reply), 0); }

bool holdsServerTime(std::string_view reply) { return timeInReply(reply) >= 0; }

}  // namespace nwb::remote
