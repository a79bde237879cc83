// Checking typed numbers against their ranges.
#include "cli/argument_values.h"

#include <charconv>
#include <cstdlib>

#include "knowledge/number_text.h"

namespace nwb::cli {
// Characters are counted by UTF-8 lead bytes, meaning any byte not of the form 10xxxxxx. At the
// 41st lead byte the ellipsis is added and the loop stops, so a cut never splits a multibyte
// character.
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
        // Only C0 controls and DEL become "?" here; the continuation bytes of a kept character are
        // copied unchanged.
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
        // Tab always stays, and line feed stays only when keepLineBreaks is set; a CR or any other
        // C0 byte becomes "?".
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
    // The message is built only on refusal. The same text covers input readWholeNumber rejects and
    // a value out of range; for example, "0" with min 1 gives "… from 1 to …, got \"0\"".
    auto refuse = [&] {
        return Error{std::string(what) + " wants a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", got " + quoteInput(text)};
    };
    const auto value = readWholeNumber<std::uint64_t>(text);
    if (!value || *value < min || *value > max) return refuse();
    return *value;
}

}  // namespace nwb::cli
