// Poem-character names: the characters of a poem go to the element pools, and every pair of the
// characters the pools hold makes a two-character given name.
#pragma once

#include <string>
#include <string_view>

#include "generation/element_pools.h"
#include "generation/name_pairs.h"
#include "knowledge/result.h"

namespace nwb {

// The characters of the element pools joined in the order 金 木 水 火 土 (GBK).
std::string joinedElementPools(const ElementPools& pools);

// distributeByElement over the poem (GBK), then the pairs of the joined pools: CR LF pairs, "?",
// "；", "。", "，", "!", ">", "<" and "？" and every blank removed, then read two bytes at a time;
// a lone last byte takes no part. The pools only grow, so the same poem given twice doubles every
// character and gives four times the names. Fails with a message for the user, leaving the pools
// grown, when more than kMaxPairedCharacters characters would be paired.
Result<NamePairs> poemNames(std::string surname, std::string_view poem, ElementPools& pools);

}  // namespace nwb
