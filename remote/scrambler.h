// The request scrambler of the remote data service: each character of a GBK text becomes a signed
// decimal number followed by "A", combined with the key by exclusive or. The service's protocol is
// GBK, so the scrambler works on GBK bytes; scrambleUtf8Text takes the core's UTF-8 text.
// Plain functions of their arguments: callable from any thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb::remote {

// The key the program ships with; deployments may configure their own (the server must use the
// same one).
inline constexpr std::string_view kBuiltInScramblerKey = "07,23,61,88,14,39";

// Six numbers 0..99.
using ScramblerKey = std::array<int, 6>;

// Reads "n,n,n,n,n,n" where each n is one or two decimal digits (a leading zero is allowed: "07"
// is 7). Fails, saying what is wrong, for any other text.
Result<ScramblerKey> parseScramblerKey(std::string_view text);

// The scrambled form of a GBK text. Characters are counted, not bytes: a one-byte character's code
// is its byte value, a two-byte character's code is lead * 256 + trail read as a signed 16-bit
// number (always negative). The i-th code XOR key[i % 6] is written in decimal, then "A".
std::string scrambleText(std::string_view gbk, const ScramblerKey& key);

// The scrambled form of the GBK form of a UTF-8 text. Fails, naming it, on a character GBK cannot
// hold (the service could not read it) or on invalid UTF-8.
Result<std::string> scrambleUtf8Text(std::string_view utf8, const ScramblerKey& key);

// The reverse, as the service does it, giving GBK bytes: fails on anything but a run of
// "<signed number>A" whose numbers give a byte (0..255) or a two-byte code (-32768..-1).
Result<std::string> unscrambleText(std::string_view scrambled, const ScramblerKey& key);

}  // namespace nwb::remote
