// Reading a typed score threshold.
#include "generation/numeric_value.h"

#include <cstdint>
#include <string>

#include "knowledge/number_text.h"

namespace nwb {

namespace {

// The value of digits after a decimal point ("5" is 0.5). Digits past the eighteenth are below
// what a double holds next to a score and are left out; the text must be ASCII digits only.
double fractionValue(std::string_view digits) {
    constexpr std::size_t kMostDigits = 18;
    digits = digits.substr(0, kMostDigits);
    const auto value = readWholeNumber<std::uint64_t>(digits);
    if (!value) return 0;
    double scale = 1;
    for (std::size_t i = 0; i < digits.size(); ++i) scale *= 10;
    return static_cast<double>(*value) / scale;
}

}  // namespace

Result<double> parseScoreThreshold(std::string_view utf8) {
    // Full-width forms are U+FF10..U+FF19 and U+FF0E: EF BC 90..99 and EF BC 8E in UTF-8.
    std::string plain;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(utf8[at]); };
        if (i + 2 < utf8.size() && byte(i) == 0xEF && byte(i + 1) == 0xBC &&
            ((byte(i + 2) >= 0x90 && byte(i + 2) <= 0x99) || byte(i + 2) == 0x8E)) {
            plain += byte(i + 2) == 0x8E ? '.' : static_cast<char>('0' + byte(i + 2) - 0x90);
            i += 2;
        } else if (utf8.substr(i, 3) == "\u3000") {  // the ideographic blank
            plain += ' ';
            i += 2;
        } else {
            plain += utf8[i];
        }
    }
    const std::size_t first = plain.find_first_not_of(" \t");
    const std::size_t last = plain.find_last_not_of(" \t");
    const std::string number =
        first == std::string::npos ? std::string() : plain.substr(first, last - first + 1);
    const std::size_t point = number.find('.');
    const std::string whole = number.substr(0, point);
    const std::string fraction = point == std::string::npos ? std::string() : number.substr(point + 1);
    const auto digitsOnly = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    const bool wellFormed = !whole.empty() && whole.size() <= 3 && digitsOnly(whole) &&
                            digitsOnly(fraction) && (point == std::string::npos || !fraction.empty());
    const double value = wellFormed ? readWholeNumber<int>(whole).value() + fractionValue(fraction) : -1;
    if (!wellFormed || value > 100)
        return Error{"分数须是 0 到 100 之间的数，如 90 或 87.5（收到“" + std::string(utf8) + "”）"};
    return value;
}

}  // namespace nwb
