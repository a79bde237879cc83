// GBK conversion over glibc iconv.
#include "knowledge/gbk_codec.h"

#include <iconv.h>

#include <cerrno>
#include <memory>

#include "knowledge/utf8.h"

namespace nwb {
namespace {

// One iconv descriptor per thread and direction: descriptors carry shift state and are not
// safe to share between threads.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    bool usable() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    ~Converter() {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `input`; on a character that cannot be converted either stops (strict) and
    // reports the byte offset, or writes "?" and skips one input character.
    struct Outcome {
        std::string text;
        bool complete = true;
        std::size_t failedAt = 0;
    };
    Outcome convert(std::string_view input, bool strict,
                    std::size_t (*skipLength)(std::string_view, std::size_t)) {
        Outcome outcome;
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            std::size_t rc = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            outcome.text.append(buffer, out - buffer);
            if (rc != static_cast<std::size_t>(-1)) continue;
            if (errno == E2BIG) continue;
            // EILSEQ (cannot convert or invalid) or EINVAL (truncated sequence at the end).
            std::size_t offset = input.size() - inLeft;
            if (strict) {
                outcome.complete = false;
                outcome.failedAt = offset;
                return outcome;
            }
            outcome.text.push_back('?');
            std::size_t skip = std::min(skipLength(input, offset), inLeft);
            in += skip;
            inLeft -= skip;
        }
        return outcome;
    }

private:
    iconv_t m_cd;
};

// Byte length of the GBK character at `pos`: 2 after a lead byte (0x81..0xFE), else 1.
std::size_t gbkCharLength(std::string_view text, std::size_t pos) {
    const unsigned char byte = static_cast<unsigned char>(text[pos]);
    return byte >= 0x81 && byte <= 0xFE && pos + 1 < text.size() ? 2 : 1;
}

std::size_t utf8SequenceLength(std::string_view text, std::size_t pos) {
    unsigned char byte = static_cast<unsigned char>(text[pos]);
    std::size_t length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    // Skip only continuation bytes that are really there, so a broken sequence costs one "?".
    std::size_t n = 1;
    while (n < length && pos + n < text.size() && (static_cast<unsigned char>(text[pos + n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

Converter& toGbk() {
    thread_local Converter converter("GBK", "UTF-8");
    return converter;
}

Converter& toUtf8() {
    thread_local Converter converter("UTF-8", "GBK");
    return converter;
}

}  // namespace

Status checkGbkConversion() {
    if (!toGbk().usable() || !toUtf8().usable())
        return Error{
            "the system cannot convert between UTF-8 and GBK: iconv has no GBK converter (glibc's gconv "
            "modules are missing)"};
    return {};
}

Result<std::string> utf8ToGbk(std::string_view utf8) {
    if (std::size_t bad = firstInvalidUtf8(utf8); bad != std::string_view::npos)
        return Error{"invalid UTF-8 at byte " + std::to_string(bad)};
    auto outcome = toGbk().convert(utf8, true, utf8SequenceLength);
    if (outcome.complete) return std::move(outcome.text);
    std::string_view character = utf8.substr(outcome.failedAt, utf8SequenceLength(utf8, outcome.failedAt));
    return Error{"the character \"" + std::string(character) + "\" has no GBK form"};
}

std::string utf8ToGbkLossy(std::string_view utf8) {
    return toGbk().convert(utf8, false, utf8SequenceLength).text;
}

std::string gbkToUtf8(std::string_view gbk) { return toUtf8().convert(gbk, false, gbkCharLength).text; }

bool fitsGbk(std::string_view utf8) { return utf8ToGbk(utf8).ok(); }

}  // namespace nwb
