// Writing and reading the Chinese date-time text.
#include "calendar_tool/chinese_date_time_text.h"

#include <array>

#include "knowledge/number_text.h"

namespace nwb {
namespace {

// Skips ASCII spaces, reads a run of up to six digits and skips the spaces after it; nullopt when
// there is no digit or more than six.
std::optional<int> readNumber(std::string_view text, std::size_t& pos) {
    auto skipSpaces = [&] {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    };
    skipSpaces();
    const std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    const std::string_view digits = text.substr(start, pos - start);
    skipSpaces();
    if (digits.size() > 6) return std::nullopt;
    return readWholeNumber<int>(digits);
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
