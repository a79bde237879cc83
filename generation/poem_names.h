// Poem-character names: the characters of a poem go to element pools of their own, and every pair
// of the characters those pools hold makes a two-character given name.
// Pure; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "generation/element_pools.h"
#include "generation/name_pairs.h"
#include "knowledge/result.h"

namespace nwb {

// The characters of the element pools joined in the order 金 木 水 火 土.
std::string joinedElementPools(const ElementPools& pools);

// distributeByElement over the poem into fresh pools that belong to this call alone, then the
// pairs of the joined pools: CR LF pairs, "?", "；", "。", "，", "!", ">", "<" and "？" and every
// blank removed, then each character is a piece (NamePairs). So the names are those of this poem
// only, each once, however often it is given and whatever ran before. Fails with a message for the
// user when more than kMaxPairedCharacters characters would be paired.
Result<NamePairs> poemNames(std::string surname, std::string_view poem);

}  // namespace nwb
