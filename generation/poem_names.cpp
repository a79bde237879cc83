// Building the poem-character names.
#include "generation/poem_names.h"

#include <array>

#include "evaluation/replace_pairs.h"
#include "generation/combination_names.h"
#include "knowledge/gbk_literal.h"

namespace nwb {

std::string joinedElementPools(const ElementPools& pools) {
    std::string joined;
    for (Element element : {Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth})
        joined += pools.pool(element);
    return joined;
}

Result<NamePairs> poemNames(std::string surname, std::string_view poem) {
    ElementPools pools;
    distributeByElement(poem, pools);
    const std::array<ReplacePair, 5> first = {
        {{"\r\n", ""}, {"?", ""}, {"；"_gbk, ""}, {"。"_gbk, ""}, {"，"_gbk, ""}}};
    const std::array<ReplacePair, 5> second = {
        {{"!", ""}, {">", ""}, {"<", ""}, {"？"_gbk, ""}, {"\r\n", ""}}};
    const std::array<ReplacePair, 2> blanks = {{{" ", ""}, {"　"_gbk, ""}}};
    std::string cleaned = replacePairs(joinedElementPools(pools), first);
    cleaned = replacePairs(cleaned, second);
    cleaned = replacePairs(cleaned, blanks);
    const std::size_t pieces = cleaned.size() / 2;
    if (Status count = checkPairedCharacterCount(pieces); !count) return Error{count.error()};
    return NamePairs(std::move(surname), std::move(cleaned), pieces);
}

}  // namespace nwb
