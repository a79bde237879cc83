// Writing and reading the Chinese date-time text.
#include "extras/chinese_date_time_text.h"

#include <array>

namespace nwb {
namespace {

// Skips ASCII spaces, then reads up to six digits; nullopt when there is none.
std::optional<int> readNumber(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && text[pos] == ' ') ++pos;
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 6)
        value = value * 10 + (text[pos++] - '0');
    if (pos == start) return std::nullopt;
    while (pos < text.size() && text[pos] == ' ') ++pos;
    return value;
}

bool readWord(std::string_view text, std::size_t& pos, std::string_view word) {
    if (text.substr(pos, word.size()) != word) return false;
    pos += word.size();
    return true;
}

}  // namespace

std::string formatChineseDateTime(const CivilDateTime& t) {
    std::string text =
        std::to_string(t.year) + "年" + std::to_string(t.month) + "月" + std::to_string(t.day) + "日";
    if (t.hour == 0 && t.minute == 0 && t.second == 0) return text;
    text += std::to_string(t.hour) + "时";
    if (t.minute == 0 && t.second == 0) return text;
    text += std::to_string(t.minute) + "分";
    if (t.second != 0) text += std::to_string(t.second) + "秒";
    return text;
}

std::optional<CivilDateTime> parseChineseDateTime(std::string_view text) {
    // The date's three parts must all be there; each time part is optional but keeps its order.
    constexpr std::array<std::string_view, 6> kUnits = {"年", "月", "日", "时", "分", "秒"};
    std::array<int, 6> parts{};
    std::size_t pos = 0;
    std::size_t unit = 0;
    while (pos < text.size()) {
        const auto number = readNumber(text, pos);
        if (!number) return std::nullopt;
        while (unit < kUnits.size() && !readWord(text, pos, kUnits[unit])) {
            if (unit < 3) return std::nullopt;  // a date part may not be skipped
            ++unit;
        }
        if (unit == kUnits.size()) return std::nullopt;
        parts[unit++] = *number;
    }
    if (unit < 3) return std::nullopt;
    const CivilDateTime moment{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
    if (!isValidDateTime(moment)) return std::nullopt;
    return moment;
}

}  // namespace nwb
