#include "poetry/poem_search.h"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <memory>

#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr std::size_t kPlaneSize = 0x10000;

// Which characters of the first plane the character table holds, looked up once.
const std::bitset<kPlaneSize>& firstPlaneChinese() {
    static const std::unique_ptr<const std::bitset<kPlaneSize>> chinese = [] {
        auto bits = std::make_unique<std::bitset<kPlaneSize>>();
        for (char32_t codePoint = 0x80; codePoint < kPlaneSize; ++codePoint)
            if (charSlot(codePoint) >= 0) bits->set(codePoint);
        return std::unique_ptr<const std::bitset<kPlaneSize>>(std::move(bits));
    }();
    return *chinese;
}

}  // namespace

std::size_t chineseCharLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 0;
    if ((lead & 0xF0) == 0xE0 && pos + 2 < text.size()) {
        const auto second = static_cast<unsigned char>(text[pos + 1]);
        const auto third = static_cast<unsigned char>(text[pos + 2]);
        if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
        const char32_t codePoint =
            (char32_t(lead & 0x0F) << 12) | (char32_t(second & 0x3F) << 6) | (third & 0x3F);
        // Overlong forms and surrogates are no characters; the table holds neither.
        if (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
        static const std::bitset<kPlaneSize>& chinese = firstPlaneChinese();
        return chinese[codePoint] ? 3 : 0;
    }
    std::size_t next = pos;
    const char32_t codePoint = nextCodePoint(text, next);
    return codePoint != kReplacementChar && charSlot(codePoint) >= 0 ? next - pos : 0;
}

bool isSingleChineseChar(std::string_view ch) {
    return !ch.empty() && chineseCharLengthAt(ch, 0) == ch.size();
}

TextFinder::TextFinder(std::string_view text)
    : m_text(text), m_anchor(std::min<std::size_t>(text.size(), 3)) {
    if (m_anchor > 0) --m_anchor;
}

std::size_t TextFinder::findIn(std::string_view haystack, std::size_t from) const {
    const std::size_t size = m_text.size();
    if (from > haystack.size() || haystack.size() - from < size) return std::string_view::npos;
    if (size == 0) return from;
    const char* data = haystack.data();
    const char anchor = m_text[m_anchor];
    const std::size_t tail = size - m_anchor - 1;  // bytes of the text after its anchor byte
    for (std::size_t at = from + m_anchor; at + tail < haystack.size();) {
        const void* found = std::memchr(data + at, anchor, haystack.size() - tail - at);
        if (!found) break;
        const std::size_t place = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        if (std::memcmp(data + place - m_anchor, m_text.data(), size) == 0) return place - m_anchor;
        at = place + 1;
    }
    return std::string_view::npos;
}

}  // namespace nwb
