#include "poetry/gbk_search.h"

#include "knowledge/gbk_text.h"

namespace nwb {

std::size_t findOnBoundary(std::string_view text, std::string_view needle, std::size_t from) {
    std::size_t boundary = from;
    std::size_t pos = text.find(needle, from);
    while (pos != std::string_view::npos) {
        while (boundary < pos) boundary += gbkCharLength(text, boundary);
        if (boundary == pos) return pos;
        pos = text.find(needle, boundary);
    }
    return std::string_view::npos;
}

bool isChineseCharAt(std::string_view text, std::size_t pos) {
    if (pos + 1 >= text.size() || gbkCharLength(text, pos) != 2) return false;
    const auto lead = static_cast<unsigned char>(text[pos]);
    return lead < 0xA1 || lead > 0xA9;
}

}  // namespace nwb
