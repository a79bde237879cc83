// Feeds arbitrary bytes (valid UTF-8 or not) to the operations that walk text character by
// character.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "evaluation/replace_pairs.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"
#include "knowledge/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    static const nwb::SancaiTable sancai({nwb::SancaiRow{"土金木", "", "凶", "<BR>"}});

    int score = nwb::scoreNameValue(input, sancai);
    if (score < 5 || score > 100) __builtin_trap();
    (void)nwb::scoreTag(input);
    (void)nwb::gridDigits(nwb::fiveGrids(input));
    (void)nwb::pinyinLine(input, true);
    (void)nwb::pinyinLine(input, false);
    (void)nwb::charElementsLine(input);
    (void)nwb::simplifiedStrokesLine(input);
    (void)nwb::kangxiStrokesLine(input);
    (void)nwb::isHanzi(input);
    (void)nwb::simplifiedStrokes(input);
    (void)nwb::luckClassOf(input);
    (void)nwb::toHalfWidth(nwb::toFullWidth(input));
    (void)nwb::checkedUtf8(input);
    // The character walks cover the text exactly, however broken it is.
    std::size_t covered = 0;
    const auto chars = nwb::splitChars(input);
    for (const std::string_view ch : chars) covered += ch.size();
    if (covered != size || chars.size() != nwb::charCount(input)) __builtin_trap();
    if (nwb::leadingChars(input, chars.size() / 2).size() +
            nwb::afterLeadingChars(input, chars.size() / 2).size() !=
        size)
        __builtin_trap();

    // The input split in three: the text and two find/replace pairs.
    const std::size_t third = size / 3;
    const nwb::ReplacePair pairs[] = {
        {input.substr(0, third / 2), input.substr(third / 2, third - third / 2)}, {"<BR>", "\r\n"}};
    (void)nwb::replacePairs(input.substr(third), pairs);
    return 0;
}
