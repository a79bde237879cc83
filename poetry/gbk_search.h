// Finding GBK text inside GBK text on character boundaries, and telling Chinese characters from
// punctuation.
#pragma once

#include <cstddef>
#include <string_view>

namespace nwb {

// Byte offset of the first occurrence of `needle` at or after `from` that starts on a character
// boundary of `text`, or npos. `from` must itself be a character boundary. Fast on long texts:
// the byte search runs first and only its hits are checked.
std::size_t findOnBoundary(std::string_view text, std::string_view needle, std::size_t from = 0);

// True when the two bytes at `pos` are one Chinese character: a GBK character outside the rows
// of symbols and punctuation (lead bytes 0xA1 to 0xA9).
bool isChineseCharAt(std::string_view text, std::size_t pos);

}  // namespace nwb
