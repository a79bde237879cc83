// Telling the Chinese characters of a poem's text from its punctuation while walking the text.
#pragma once

#include <cstddef>
#include <string_view>

namespace nwb {

// Byte length of the character starting at byte `pos` when it is a Chinese character (one of the
// character table), 0 otherwise: punctuation, ASCII, a byte that starts no well-formed UTF-8
// sequence, or `pos` at or past the end. `pos` must be a character boundary. Allocates nothing,
// so a walk over the whole library stays cheap.
std::size_t chineseCharLengthAt(std::string_view text, std::size_t pos);

// True when the text is exactly one Chinese character.
bool isSingleChineseChar(std::string_view ch);

}  // namespace nwb
