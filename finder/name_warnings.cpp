// Finding a name's warnings; one walk serves both the quick test and the full description.
#include "finder/name_warnings.h"

#include "evaluation/dictionary_words.h"
#include "knowledge/char_tables.h"
#include "knowledge/pinyin_syllable.h"
#include "knowledge/text.h"
#include "knowledge/zodiac_radicals.h"

namespace nwb {
namespace {

// What kind of word it is, for the reason: "，属侮辱、愚笨之词".
std::string categoryText(std::string_view category) {
    static constexpr std::pair<std::string_view, std::string_view> kNames[] = {
        {"insult", "侮辱、愚笨"}, {"body", "身体、性、秽物"},       {"death", "死亡、疾病"},
        {"crime", "灾祸、罪案"},  {"poverty", "贫穷、失败"},        {"animal", "骂人的动物"},
        {"slang", "网络俚语"},    {"brand", "品牌、名人或名字谐音"}};
    for (const auto& [key, name] : kNames) {
        if (key == category) return "，属" + std::string(name) + "之词";
    }
    return {};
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
                return "生僻字：“" + c.text() + "”不在《通用规范汉字表》一级字表（3500个常用字）中";
            }))
            return;
    }
    const SoundMatcher::Match match = sounds.find(name.syllables);
    const bool strongSound = match.level == SoundLevel::Strong;
    if (match.word >= 0 && !report(WarningKind::UnluckySound, strongSound, [&] {
            const UnluckyWord& word = sounds.word(match.word);
            return std::string(strongSound ? "谐音不雅：读音同“" : "谐音不雅（音近）：读音近“") + word.word +
                   "”（" + wordReading(word) + "）" + categoryText(word.category);
        }))
        return;
    for (int i = first; i < name.count; ++i) {
        const FinderChar& c = *name.chars[i];
        if (!c.zodiacClash) continue;
        if (!report(WarningKind::ZodiacClash, false, [&] {
                const ZodiacRadicalRow* row = zodiacRadicalRow(name.zodiacAnimal);
                const std::string component = zodiacFitOfChar(c.text(), name.zodiacAnimal).component;
                return "生肖用字：“" + c.text() + "”属“" + component + "”部，按习俗属" +
                       (row ? row->animal : std::string()) + "者忌用此部" + zodiacCustomNote();
            }))
            return;
    }
    const NameSyllables& s = name.syllables;
    bool sameTone = s.count >= 3 && s.tone[0] != 0;
    for (int i = 1; i < s.count && sameTone; ++i) sameTone = s.tone[i] == s.tone[0];
    if (sameTone && !report(WarningKind::SameTone, true, [&] {
            return "音调单一：每个字都是第" + std::to_string(s.tone[0]) + "声，读起来平板";
        }))
        return;
    for (int i = 1; i < s.count; ++i) {
        const bool doubled = i > first && name.chars[i]->codePoint == name.chars[i - 1]->codePoint;
        if (s.syllable[i] == 0 || s.syllable[i] != s.syllable[i - 1] || doubled) continue;
        if (!report(WarningKind::AlikeSyllables, true, [&] {
                return "读音相近：“" + name.chars[i - 1]->text() + "”和“" + name.chars[i]->text() +
                       "”相邻同音，读起来拗口";
            }))
            return;
        break;
    }
    for (int i = first; i < name.count; ++i) {
        for (int j = 0; j < first; ++j) {
            if (name.chars[i]->codePoint != name.chars[j]->codePoint) continue;
            if (!report(WarningKind::RepeatedCharacter, true,
                        [&] { return "重字：“" + name.chars[i]->text() + "”在姓和名中各出现一次"; }))
                return;
        }
    }
    for (int i = first; i < name.count; ++i) {
        const FinderChar& c = *name.chars[i];
        if (c.modern > kHardStrokes && !report(WarningKind::HardToWrite, true, [&] {
                return "笔画太多：“" + c.text() + "”有" + std::to_string(c.modern) + "画，孩子不易书写";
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
            return "strokes";
        case WarningKind::ZodiacClash:
            return "zodiac";
        case WarningKind::OrdinaryWord:
            break;
    }
    return "word";
}

std::string_view warningLevelKey(const NameWarning& warning) {
    return warning.note ? "note" : warning.strong ? "strong" : "mild";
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
        warnings.push_back({kind, strong, false, reason()});
        return true;
    });
    // The note: the given name, or the surname's last character with the first given one, is an
    // ordinary word (海藻; 杜邦 and 王子 across the boundary).
    const int first = name.surnameLength;
    for (int i = first - 1; i + 1 < name.count; ++i) {
        const std::string pair = name.chars[i]->text() + name.chars[i + 1]->text();
        if (!isDictionaryWord(pair)) continue;
        warnings.push_back({WarningKind::OrdinaryWord, false, true,
                            "词语：名字里有常用词“" + pair + "”，读者会先想到这个词"});
    }
    return warnings;
}

}  // namespace nwb
