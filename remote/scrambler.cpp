// Scrambling and unscrambling of request fields.
#include "remote/scrambler.h"

#include <charconv>

#include "knowledge/gbk_codec.h"

namespace nwb::remote {
namespace {

// Byte length of the GBK character at `pos`: 2 for a lead byte (0x81..0xFE) followed by another
// byte, otherwise 1.
std::size_t gbkCharLength(std::string_view gbk, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(gbk[pos]);
    return lead >= 0x81 && lead <= 0xFE && pos + 1 < gbk.size() ? 2 : 1;
}

}  // namespace

Result<ScramblerKey> parseScramblerKey(std::string_view text) {
    ScramblerKey key{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        std::size_t digits = 0;
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 3) {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0 || digits > 2)
            return Error{"the scrambler key must be six numbers from 0 to 99 separated by commas, such as " +
                         std::string(kBuiltInScramblerKey)};
        key[i] = value;
        const bool last = i + 1 == key.size();
        if (last ? pos != text.size() : (pos >= text.size() || text[pos] != ','))
            return Error{"the scrambler key must be six numbers from 0 to 99 separated by commas, such as " +
                         std::string(kBuiltInScramblerKey)};
        ++pos;
    }
    return key;
}

std::string scrambleText(std::string_view gbk, const ScramblerKey& key) {
    std::string result;
    std::size_t index = 0;
    for (std::size_t pos = 0; pos < gbk.size();) {
        const std::size_t length = gbkCharLength(gbk, pos);
        int code = static_cast<unsigned char>(gbk[pos]);
        if (length == 2) code = code * 256 + static_cast<unsigned char>(gbk[pos + 1]) - 65536;
        result += std::to_string(code ^ key[index % key.size()]);
        result += 'A';
        ++index;
        pos += length;
    }
    return result;
}

Result<std::string> scrambleUtf8Text(std::string_view utf8, const ScramblerKey& key) {
    auto gbk = utf8ToGbk(utf8);
    if (!gbk) return Error{gbk.error()};
    return scrambleText(gbk.value(), key);
}

Result<std::string> unscrambleText(std::string_view scrambled, const ScramblerKey& key) {
    std::string plain;
    std::size_t index = 0;
    std::size_t pos = 0;
    while (pos < scrambled.size()) {
        const std::size_t stop = scrambled.find('A', pos);
        if (stop == std::string_view::npos) return Error{"a scrambled field must end with \"A\""};
        const std::string_view number = scrambled.substr(pos, stop - pos);
        long value = 0;
        const auto [end, failure] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || failure != std::errc() || end != number.data() + number.size() ||
            (number.size() > 1 && number[number[0] == '-' ? 1 : 0] == '0'))
            return Error{"a scrambled field holds something that is no number: " + std::string(number)};
        const long code = value ^ key[index % key.size()];
        if (code >= 0 && code <= 255) {
            plain += static_cast<char>(code);
        } else if (code >= -32768 && code < 0) {
            const long unsignedCode = code + 65536;
            plain += static_cast<char>(unsignedCode >> 8);
            plain += static_cast<char>(unsignedCode & 0xFF);
        } else {
            return Error{"a scrambled field holds a number that is no character: " + std::string(number)};
        }
        ++index;
        pos = stop + 1;
    }
    return plain;
}

}  // namespace nwb::remote
