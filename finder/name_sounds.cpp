// The facts of a character of the finder's set.
#include "finder/name_sounds.h"

#include "finder/finder_data.h"
#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {

std::string FinderChar::text() const {
    std::string utf8;
    appendCodePoint(utf8, codePoint);
    return utf8;
}

FinderChar charFacts(std::string_view ch, SoundMatcher& sounds, const CommonChars& common) {
    FinderChar c;
    c.codePoint = codePointOf(ch);
    c.kangxi = static_cast<std::uint8_t>(kangxiStrokes(ch));
    const int modern = simplifiedStrokes(ch);
    c.modern = static_cast<std::uint8_t>(modern > 0 ? modern : 0);
    c.element = elementCodeOfChar(ch);
    c.tone = static_cast<std::uint8_t>(toneOfChar(ch));
    c.syllable = sounds.idOf(pinyinOfChar(ch));
    c.common = common.contains(c.codePoint);
    if (const CharMeaning* meaning = charMeaning(ch)) c.feel = meaning->feel;
    return c;
}

}  // namespace nwb
