// Luck classes of the numerology numbers 1 to 81.
#pragma once

#include <string>
#include <string_view>

namespace nwb {

enum class LuckClass { None, Great, Good, Half, Bad, Worst };  // "", 大吉, 吉, 半吉, 凶, 大凶

// Text of a class ("" for None).
const std::string& luckClassText(LuckClass luck);

// The class of a number given as text, read the way the lookup always has: the leading number of
// the text, "0" prefixed when it is 9 or less, then found as a whole two-digit entry of the lists.
// So "5" is 大吉, "45", "47", "0" and "82" up have no class, and the empty text is 大凶.
std::string luckClassOf(std::string_view numberText);
LuckClass luckClassCodeOf(std::string_view numberText);

// The same for a plain number, without text handling: what luckClassOf gives for its decimal
// text. Numbers below 1 give None (the empty grid is handled by the caller).
LuckClass luckClassOfNumber(int number);

}  // namespace nwb
