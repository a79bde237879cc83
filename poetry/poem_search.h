// Walking and searching the texts of the poem library: telling its Chinese characters from its
// punctuation, and finding a text in many. Plain functions of their arguments: safe from any
// thread.
#pragma once

#include <cstddef>
#include <string_view>

namespace nwb {

// Byte length of the character starting at byte `pos` when it is a Chinese character (one of the
// character table), 0 otherwise: punctuation, ASCII, a byte that starts no well-formed UTF-8
// sequence, or `pos` at or past the end. `pos` must be a character boundary. Allocates nothing;
// a character of three bytes (every common one) is told apart without a call into the table.
std::size_t chineseCharLengthAt(std::string_view text, std::size_t pos);

// True when the text is exactly one Chinese character.
bool isSingleChineseChar(std::string_view ch);

// Finds one text in many, byte for byte. The few lead bytes of the Chinese characters in UTF-8
// each start thousands of characters, so a search that looks for the text's first byte stops at
// almost every character; this one looks for its third byte (for a Chinese character the last
// one, which varies most) with memchr and compares the whole text only there. A match of a whole
// well-formed text always starts on a character boundary of a well-formed haystack.
class TextFinder {
public:
    // `text` must outlive the finder. An empty text is found at `from`.
    explicit TextFinder(std::string_view text);

    // The first byte position at or after `from` where the text starts; npos when none.
    std::size_t findIn(std::string_view haystack, std::size_t from = 0) const;

private:
    std::string_view m_text;
    std::size_t m_anchor;  // the byte of the text that memchr looks for: the third, or the last
};

}  // namespace nwb
