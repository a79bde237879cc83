// Syllable ids, merged sounds and the word lookup.
#include "evaluation/sound_match.h"

#include <mutex>

#include "knowledge/name_reading.h"

namespace nwb {
namespace {

std::uint32_t pairKey(std::uint16_t a, std::uint16_t b) { return (std::uint32_t(a) << 16) | b; }

}  // namespace

NameSound soundOfName(std::string_view fullName, int surnameLength) {
    // One matcher for the program; ids are handed out under the lock, finding only reads.
    static std::mutex lock;
    static SoundMatcher matcher(builtInUnluckyWords());
    const std::vector<Syllable> readings =
        surnameLength > 0 ? fullNameReadings(fullName, surnameLength) : fullNameReadings(fullName);
    if (readings.size() < 2 || readings.size() > 4) return {};
    NameSyllables name;
    name.count = static_cast<int>(readings.size());
    std::lock_guard<std::mutex> guard(lock);
    for (int i = 0; i < name.count; ++i) {
        name.syllable[i] = matcher.idOf(readings[static_cast<std::size_t>(i)].plain);
        name.tone[i] = static_cast<std::uint8_t>(readings[static_cast<std::size_t>(i)].tone);
    }
    const SoundMatcher::Match match = matcher.find(name);
    if (match.word < 0) return {};
    const UnluckyWord& word = matcher.word(match.word);
    return {match.level, word.word, markedPinyinText(word.syllables)};
}

std::string mergedSound(std::string_view plain) {
    std::string sound(plain);
    if (sound.starts_with("zh") || sound.starts_with("ch") || sound.starts_with("sh"))
        sound.erase(1, 1);
    else if (sound.starts_with('n') && sound.size() > 1)  // "n" alone ("嗯") stays
        sound[0] = 'l';
    // an/ang, en/eng, in/ing (with ian/iang, uan/uang); ong has no partner and stays.
    if (sound.size() >= 3 && sound.ends_with("ng")) {
        const char vowel = sound[sound.size() - 3];
        if (vowel == 'a' || vowel == 'e' || vowel == 'i') sound.pop_back();
    }
    return sound;
}

SoundMatcher::SoundMatcher(const std::vector<UnluckyWord>& words)
    : m_words(words), m_merged(1, 0), m_opening(kMaxIds * kMaxIds, false) {
    for (std::size_t w = 0; w < m_words.size(); ++w) {
        std::vector<std::uint16_t> ids;
        for (const Syllable& s : m_words[w].syllables) ids.push_back(idOf(s.plain));
        if (ids.size() >= 2) {
            const std::uint16_t a = m_merged[ids[0]], b = m_merged[ids[1]];
            if (a < kMaxIds && b < kMaxIds) {
                m_wordsByOpening[pairKey(a, b)].push_back(static_cast<int>(w));
                m_opening[a * kMaxIds + b] = true;
            }
        }
        m_ids.push_back(std::move(ids));
    }
}

std::uint16_t SoundMatcher::idOf(std::string_view plain) {
    if (plain.empty()) return 0;
    auto [at, added] = m_idOf.try_emplace(std::string(plain), static_cast<std::uint16_t>(m_idOf.size() + 1));
    if (added) {
        auto [merged, _] =
            m_mergedIdOf.try_emplace(mergedSound(plain), static_cast<std::uint16_t>(m_mergedIdOf.size() + 1));
        m_merged.push_back(merged->second);
    }
    return at->second;
}

SoundMatcher::Match SoundMatcher::find(const NameSyllables& name) const {
    Match best;
    const auto merged = [&](std::uint16_t id) {
        return id < m_merged.size() ? m_merged[id] : std::uint16_t{0};
    };
    for (int start = 0; start + 1 < name.count; ++start) {
        const std::uint16_t a = merged(name.syllable[start]), b = merged(name.syllable[start + 1]);
        if (a == 0 || b == 0 || a >= kMaxIds || b >= kMaxIds || !m_opening[a * kMaxIds + b]) continue;
        for (int w : m_wordsByOpening.at(pairKey(a, b))) {
            const auto& ids = m_ids[w];
            if (start + static_cast<int>(ids.size()) > name.count) continue;
            bool sounds = true, syllables = true, tones = true;
            for (std::size_t i = 0; i < ids.size() && sounds; ++i) {
                const std::uint16_t own = name.syllable[start + i];
                sounds = merged(ids[i]) == merged(own);
                syllables = syllables && ids[i] == own;
                const int tone = m_words[w].syllables[i].tone;
                tones = tones && (tone == 0 || tone == name.tone[start + i]);
            }
            if (!sounds) continue;
            if (syllables && tones) return {w, SoundLevel::Strong};
            if ((syllables || tones) && best.word < 0) best = {w, SoundLevel::Mild};
        }
    }
    return best;
}

}  // namespace nwb
