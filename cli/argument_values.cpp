// Checking typed numbers against their ranges.
#include "cli/argument_values.h"

#include <charconv>
#include <cstdlib>

#include "knowledge/number_text.h"

namespace nwb::cli {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string numberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string quoteInput(std::string_view utf8) {
    std::string out = "\"";
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kQuotedInputCharacters) {
            out += "…";
            break;
        }
        out += byte < 0x20 || byte == 0x7F ? '?' : utf8[pos];
    }
    return out + "\"";
}

std::string terminalText(std::string_view utf8, bool keepLineBreaks) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size(); ++pos) {
        const auto byte = static_cast<unsigned char>(utf8[pos]);
        const bool kept = byte == '\t' || (byte == '\n' && keepLineBreaks);
        if ((byte < 0x20 && !kept) || byte == 0x7F) {
            out += '?';
        } else if (byte == 0xC2 && pos + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[pos + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[pos + 1]) <= 0x9F) {
            out += '?';  // U+0080..U+009F
            ++pos;
        } else {
            out += utf8[pos];
        }
    }
    return out;
}

Result<std::uint64_t> parseWholeNumber(std::string_view text, std::string_view what, std::uint64_t min,
                                       std::uint64_t max) {
    auto refuse = [&] {
        return Error{std::string(what) + " wants a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", got " + quoteInput(text)};
    };
    const auto value = readWholeNumber<std::uint64_t>(text);
    if (!value || *value < min || *value > max) return refuse();
    return *value;
}

Result<double> parseDecimal(std::string_view text, std::string_view what, double min, double max) {
    auto refuse = [&] {
        return Error{std::string(what) + " wants a number from " + numberText(min) + " to " +
                     numberText(max) + ", got " + quoteInput(text)};
    };
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() || whole.size() > 20 || (point != std::string_view::npos && fraction.empty()))
        return refuse();
    for (char c : whole)
        if (!isDigit(c)) return refuse();
    for (char c : fraction)
        if (!isDigit(c)) return refuse();
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (!(value >= min && value <= max)) return refuse();
    return value;
}

}  // namespace nwb::cli
