// Syllable ids and the unlucky-word lookup.
#include "finder/name_sounds.h"

#include "finder/finder_data.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb {

SoundMatcher::SoundMatcher(const std::vector<UnluckyWord>& words)
    : m_words(words), m_opening(kMaxIds * kMaxIds, false) {
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        std::vector<std::uint16_t> ids;
        for (const Syllable& s : m_words[w].syllables) ids.push_back(idOf(s.plain));
        if (ids.size() >= 2 && ids[0] < kMaxIds && ids[1] < kMaxIds) {
            m_wordsByOpening[pairKey(ids[0], ids[1])].push_back(static_cast<int>(w));
            m_opening[ids[0] * kMaxIds + ids[1]] = true;
        }
        m_ids.push_back(std::move(ids));
    }
}

std::uint16_t SoundMatcher::idOf(std::string_view plain) {
    if (plain.empty()) return 0;
    auto [at, added] = m_idOf.try_emplace(std::string(plain), static_cast<std::uint16_t>(m_idOf.size() + 1));
    return at->second;
}

SoundMatcher::Match SoundMatcher::find(const NameSyllables& name) const {
    Match best;
    for (int start = 0; start + 1 < name.count; ++start) {
        const std::uint16_t a = name.syllable[start], b = name.syllable[start + 1];
        if (a == 0 || b == 0 || a >= kMaxIds || b >= kMaxIds || !m_opening[a * kMaxIds + b]) continue;
        for (int w : m_wordsByOpening.at(pairKey(a, b))) {
            const auto& ids = m_ids[w];
            if (start + static_cast<int>(ids.size()) > name.count) continue;
            bool same = true, exact = true;
            for (std::size_t i = 0; i < ids.size() && same; ++i) {
                same = ids[i] == name.syllable[start + i];
                const int tone = m_words[w].syllables[i].tone;
                if (tone != 0 && tone != name.tone[start + i]) exact = false;
            }
            if (!same) continue;
            if (exact) return {w, true};
            if (best.word < 0) best = {w, false};
        }
    }
    return best;
}

FinderChar charFacts(std::string_view ch, SoundMatcher& sounds, const CommonChars& common) {
    FinderChar c;
    c.code = static_cast<std::uint16_t>(gbkCode(ch));
    c.kangxi = static_cast<std::uint8_t>(kangxiStrokes(ch));
    const int modern = simplifiedStrokes(ch);
    c.modern = static_cast<std::uint8_t>(modern > 0 ? modern : 0);
    c.element = elementCodeOfChar(ch);
    c.tone = static_cast<std::uint8_t>(toneOfChar(ch));
    c.syllable = sounds.idOf(pinyinOfChar(ch));
    c.common = common.contains(c.code);
    return c;
}

}  // namespace nwb
