// GBK text helpers: conversion at the edges, walking two-byte characters, full and half width.
//
// The core keeps text as GBK bytes in std::string: a Chinese character is two bytes, an ASCII
// character one. Widgets, the command line and UTF-8 files convert with these functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

// Whether the system can convert between UTF-8 and GBK (glibc's iconv with its GBK module).
// Without it every conversion would give "?" for every Chinese character, so the programs check
// this first and refuse to run, naming the cause.
Status checkGbkConversion();

// Strict conversion for user input: fails on invalid UTF-8 or on a character GBK cannot hold,
// naming the offending position in the message.
Result<std::string> utf8ToGbk(std::string_view utf8);

// Lenient conversion: every character GBK cannot hold (and every invalid byte) becomes "?".
std::string utf8ToGbkLossy(std::string_view utf8);

// GBK bytes to UTF-8; a byte sequence that is not valid GBK becomes "?".
std::string gbkToUtf8(std::string_view gbk);

// True when the byte can start a two-byte GBK character (0x81 to 0xFE).
constexpr bool isGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Byte length of the character starting at `pos`: 2 for a lead byte followed by another byte,
// otherwise 1. `pos` must be inside the text.
inline std::size_t gbkCharLength(std::string_view text, std::size_t pos) {
    return isGbkLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// The characters of a GBK text in order, each one or two bytes (views into `text`).
std::vector<std::string_view> splitGbkChars(std::string_view text);

// The GBK code of a two-byte character (lead byte high), or 0 when `ch` is not two bytes.
inline unsigned gbkCode(std::string_view ch) {
    if (ch.size() != 2) return 0;
    return static_cast<unsigned>(static_cast<unsigned char>(ch[0])) << 8 | static_cast<unsigned char>(ch[1]);
}

// Byte offset of the first occurrence of `needle` that starts on a character of `text` (so a
// two-byte character is never matched across two others), or npos. An empty needle is at 0.
std::size_t findGbk(std::string_view text, std::string_view needle);

// ASCII 0x21..0x7E become their full-width GBK forms (row 0xA3), the blank becomes the
// full-width blank 0xA1A1; everything else is kept.
std::string toFullWidth(std::string_view gbk);

// The reverse of toFullWidth: full-width forms of row 0xA3 and the full-width blank become ASCII.
std::string toHalfWidth(std::string_view gbk);

}  // namespace nwb
