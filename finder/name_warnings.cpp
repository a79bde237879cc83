// Finding a name's warnings; one walk serves both the quick test and the full description.
#include "finder/name_warnings.h"

#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"
#include "knowledge/pinyin_syllable.h"

namespace nwb {
namespace {

std::string charText(const FinderChar& c) {
    return {static_cast<char>(c.code >> 8), static_cast<char>(c.code & 0xFF)};
}

std::string wordReading(const UnluckyWord& word) {
    std::string reading;
    for (const Syllable& s : word.syllables) {
        if (!reading.empty()) reading += ' ';
        reading += markedPinyin(s.plain, s.tone);
    }
    return reading;
}

// Calls `report(kind, strong, reasonUtf8Builder)` for each warning until it returns false. The
// reason is built only when asked for, so the quick test never touches a string.
template <class Report>
void walkWarnings(const NameFacts& name, const SoundMatcher& sounds, Report&& report) {
    const int first = name.surnameLength;
    for (int i = first; i < name.count; ++i) {
        const FinderChar& c = *name.chars[i];
        if (!c.common && !report(WarningKind::RareCharacter, true, [&] {
                return "生僻字：“" + gbkToUtf8(charText(c)) +
                       "”不在《通用规范汉字表》一级字表（3500个常用字）中";
            }))
            return;
    }
    const SoundMatcher::Match match = sounds.find(name.syllables);
    if (match.word >= 0 && !report(WarningKind::UnluckySound, match.exact, [&] {
            const UnluckyWord& word = sounds.word(match.word);
            return std::string(match.exact ? "谐音不雅：读音同“" : "谐音不雅（声调不同）：读音近“") +
                   gbkToUtf8(word.word) + "”（" + wordReading(word) + "）";
        }))
        return;
    const NameSyllables& s = name.syllables;
    bool sameTone = s.count >= 3 && s.tone[0] != 0;
    for (int i = 1; i < s.count && sameTone; ++i) sameTone = s.tone[i] == s.tone[0];
    if (sameTone && !report(WarningKind::SameTone, true, [&] {
            return "音调单一：每个字都是第" + std::to_string(s.tone[0]) + "声，读起来平板";
        }))
        return;
    for (int i = 1; i < s.count; ++i) {
        const bool doubled = i > first && name.chars[i]->code == name.chars[i - 1]->code;
        if (s.syllable[i] == 0 || s.syllable[i] != s.syllable[i - 1] || doubled) continue;
        if (!report(WarningKind::AlikeSyllables, true, [&] {
                return "读音相近：“" + gbkToUtf8(charText(*name.chars[i - 1])) + "”和“" +
                       gbkToUtf8(charText(*name.chars[i])) + "”相邻同音，读起来拗口";
            }))
            return;
        break;
    }
    for (int i = first; i < name.count; ++i) {
        for (int j = 0; j < first; ++j) {
            if (name.chars[i]->code != name.chars[j]->code) continue;
            if (!report(WarningKind::RepeatedCharacter, true, [&] {
                    return "重字：“" + gbkToUtf8(charText(*name.chars[i])) + "”在姓和名中各出现一次";
                }))
                return;
        }
    }
    for (int i = first; i < name.count; ++i) {
        const FinderChar& c = *name.chars[i];
        if (c.modern > kHardStrokes && !report(WarningKind::HardToWrite, true, [&] {
                return "笔画太多：“" + gbkToUtf8(charText(c)) + "”有" + std::to_string(c.modern) +
                       "画，孩子不易书写";
            }))
            return;
    }
}

}  // namespace

std::string_view warningKindKey(WarningKind kind) {
    switch (kind) {
        case WarningKind::RareCharacter:
            return "rare";
        case WarningKind::UnluckySound:
            return "sound";
        case WarningKind::SameTone:
            return "tones";
        case WarningKind::AlikeSyllables:
            return "alike";
        case WarningKind::RepeatedCharacter:
            return "repeat";
        case WarningKind::HardToWrite:
            break;
    }
    return "strokes";
}

bool hasWarning(const NameFacts& name, const SoundMatcher& sounds) {
    bool found = false;
    walkWarnings(name, sounds, [&](WarningKind, bool, auto&&) {
        found = true;
        return false;
    });
    return found;
}

std::vector<NameWarning> describeWarnings(const NameFacts& name, const SoundMatcher& sounds) {
    std::vector<NameWarning> warnings;
    walkWarnings(name, sounds, [&](WarningKind kind, bool strong, auto&& reason) {
        warnings.push_back({kind, strong, utf8ToGbkLossy(reason())});
        return true;
    });
    return warnings;
}

}  // namespace nwb
