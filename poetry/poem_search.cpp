#include "poetry/poem_search.h"

#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {

std::size_t chineseCharLengthAt(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || static_cast<unsigned char>(text[pos]) < 0x80) return 0;
    std::size_t next = pos;
    const char32_t codePoint = nextCodePoint(text, next);
    return codePoint != kReplacementChar && charSlot(codePoint) >= 0 ? next - pos : 0;
}

bool isSingleChineseChar(std::string_view ch) {
    return !ch.empty() && chineseCharLengthAt(ch, 0) == ch.size();
}

}  // namespace nwb
