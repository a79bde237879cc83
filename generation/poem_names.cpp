// Building the poem-character names.
#include "generation/poem_names.h"

#include <array>

#include "evaluation/replace_pairs.h"
#include "generation/combination_names.h"
#include "knowledge/text.h"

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
    const std::array<ReplacePair, 5> first = {{{"\r\n", ""}, {"?", ""}, {"；", ""}, {"。", ""}, {"，", ""}}};
    const std::array<ReplacePair, 5> second = {{{"!", ""}, {">", ""}, {"<", ""}, {"？", ""}, {"\r\n", ""}}};
    const std::array<ReplacePair, 2> blanks = {{{" ", ""}, {"　", ""}}};
    std::string cleaned = replacePairs(joinedElementPools(pools), first);
    cleaned = replacePairs(cleaned, second);
    cleaned = replacePairs(cleaned, blanks);
    if (Status count = checkPairedCharacterCount(charCount(cleaned)); !count) return Error{count.error()};
    return NamePairs(std::move(surname), std::move(cleaned));
}

}  // namespace nwb
