// Reading the server's date-and-time text.
#include "remote/server_clock.h"

#include <algorithm>

#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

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
int timeInReply(std::string_view gbk) {
    const bool morning = findGbk(gbk, "上午"_gbk) != std::string_view::npos;
    const bool afternoon = !morning && findGbk(gbk, "下午"_gbk) != std::string_view::npos;
    int found = -1;
    int foundHour = 0;
    // Every place where a digit run starts: the last that reads as a time of day wins, so a date
    // in front of it is passed over.
    for (std::size_t start = 0; start < gbk.size(); ++start) {
        if (!isDigit(gbk[start]) || (start > 0 && (isDigit(gbk[start - 1]) || gbk[start - 1] == ':')))
            continue;
        std::size_t pos = start;
        const int hour = readNumber(gbk, pos);
        if (hour < 0 || hour > 23 || pos >= gbk.size() || gbk[pos] != ':') continue;
        ++pos;
        const int minute = readNumber(gbk, pos);
        if (minute < 0 || minute > 59) continue;
        int second = 0;
        if (pos < gbk.size() && gbk[pos] == ':') {
            ++pos;
            second = readNumber(gbk, pos);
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

int parseServerTime(std::string_view gbk) { return std::max(timeInReply(gbk), 0); }

bool holdsServerTime(std::string_view gbk) { return timeInReply(gbk) >= 0; }

}  // namespace nwb::remote
