// One name judged: breakdown, fit, warnings, origin, and the lines that explain them.
#include "finder/name_judge.h"

#include "knowledge/char_meanings.h"
#include "knowledge/char_tables.h"
#include "knowledge/name_input.h"
#include "knowledge/name_reading.h"
#include "knowledge/pinyin_syllable.h"
#include "knowledge/text.h"
#include "knowledge/zodiac_radicals.h"

namespace nwb {

std::string NameExplanation::givenName() const {
    return std::string(afterLeadingChars(name, static_cast<std::size_t>(surnameLength)));
}

std::string NameExplanation::pinyinText() const { return markedPinyinText(readings); }

std::string NameExplanation::plainPinyinText() const { return nwb::plainPinyinText(readings); }

NameJudge::NameJudge(const SancaiTable& sancai, const CommonChars& common,
                     const std::vector<UnluckyWord>& words)
    : m_sancai(sancai), m_common(common), m_sounds(words) {}

FinderChar NameJudge::givenFacts(std::string_view ch) {
    FinderChar facts = charFacts(ch, m_sounds, m_common);
    if (const auto reading = listedGivenNameReading(ch)) {
        facts.syllable = m_sounds.idOf(reading->plain);
        facts.tone = static_cast<std::uint8_t>(reading->tone);
    }
    facts.zodiacClash = zodiacFitOfChar(ch, m_zodiac).fit == ZodiacFit::Clashes;
    return facts;
}

std::vector<FinderChar> NameJudge::surnameFacts(std::string_view surname) {
    std::vector<FinderChar> facts;
    // The surname is not chosen: the zodiac custom never judges it.
    for (std::string_view ch : splitChars(surname)) facts.push_back(charFacts(ch, m_sounds, m_common));
    if (auto reading = listedSurnameReading(surname); reading && reading->size() == facts.size()) {
        for (std::size_t i = 0; i < facts.size(); ++i) {
            facts[i].syllable = m_sounds.idOf((*reading)[i].plain);
            facts[i].tone = static_cast<std::uint8_t>((*reading)[i].tone);
        }
    }
    return facts;
}

NameFacts nameFacts(const FinderChar* const* chars, int count, int surnameLength, int zodiacAnimal) {
    NameFacts facts;
    facts.zodiacAnimal = zodiacAnimal;
    facts.count = count;
    facts.surnameLength = surnameLength;
    facts.syllables.count = count;
    for (int i = 0; i < count; ++i) {
        facts.chars[i] = chars[i];
        facts.syllables.syllable[i] = chars[i]->syllable;
        facts.syllables.tone[i] = chars[i]->tone;
    }
    return facts;
}

Result<NameExplanation> NameJudge::explain(std::string_view fullName, int surnameLength,
                                           ElementMask favourable, const OriginLookup& origin) {
    if (Status checked = checkFullName(fullName); !checked) return Error{checked.error()};
    const int count = static_cast<int>(charCount(fullName));
    if (surnameLength < 1 || surnameLength > 2 || count - surnameLength < 1 || count - surnameLength > 2)
        return Error{"名字须为一到两个字的姓加一到两个字的名"};
    // The length fits, so the name is read with exactly this surname.
    return explain(FullName::fromText(fullName, surnameLength).value(), favourable, origin);
}

NameExplanation NameJudge::explain(const FullName& name, ElementMask favourable, const OriginLookup& origin) {
    const std::string_view fullName = name.text();
    const std::vector<std::string_view> nameChars = splitChars(fullName);
    const int count = name.length();
    const int surnameLength = name.surnameLength();
    NameExplanation e;
    e.name = fullName;
    e.surnameLength = surnameLength;
    e.favourable = favourable;
    std::vector<FinderChar> chars = surnameFacts(name.surname());
    for (int i = surnameLength; i < count; ++i) chars.push_back(givenFacts(nameChars[i]));
    const FinderChar* pointers[4]{};
    int strokes[4]{};
    for (int i = 0; i < count; ++i) {
        pointers[i] = &chars[i];
        strokes[i] = chars[i].kangxi;
        e.kangxi.push_back(chars[i].kangxi);
        e.elements.push_back(chars[i].element);
    }
    // The surname reads as a surname (曾 zēng), the given name as a given name (朝 zhāo).
    e.readings = fullNameReadings(fullName, surnameLength);
    for (const Syllable& reading : e.readings) e.pinyin.push_back(markedPinyin(reading.plain, reading.tone));
    e.breakdown = scoreBreakdown(std::span<const int>(strokes, count), surnameLength, m_sancai);
    for (int i = surnameLength; i < count; ++i) {
        e.fit |= chars[i].elementBit() & favourable;
        e.commonCount += chars[i].common ? 1 : 0;
    }
    e.warnings = describeWarnings(nameFacts(pointers, count, surnameLength, m_zodiac), m_sounds);
    for (int i = surnameLength; i < count; ++i) {
        const CharMeaning* meaning = charMeaning(nameChars[i]);
        e.meanings.push_back(meaning ? meaning->text : std::string());
    }
    if (origin && count - surnameLength == 2) {
        const auto found = origin({e.givenName()});
        if (!found.empty()) e.origin = found.front();
    }
    return e;
}

std::string gridCostText(const GridCost& cost) {
    std::string text = gridName(cost.grid) + std::to_string(cost.number);
    const std::string& luck = luckClassText(cost.luck);
    if (!luck.empty()) text += " " + luck;
    if (!cost.counted) return text + "(不计)";
    return cost.points > 0 ? text + "(-" + std::to_string(cost.points) + ")" : text;
}

std::string fitText(const NameExplanation& e) {
    if (e.favourable == 0) return {};
    if (e.fit == 0) return "无";
    return "补" + elementsText(e.fit);
}

std::string meaningsText(const NameExplanation& e) {
    std::string text;
    for (std::size_t i = 0; i < e.meanings.size(); ++i) {
        if (e.meanings[i].empty()) continue;
        if (!text.empty()) text += "  ";
        text += std::string(charAt(e.name, e.surnameLength + i)) + "：" + e.meanings[i];
    }
    return text;
}

std::vector<std::string> warningAndMeaningLines(const NameExplanation& e) {
    std::vector<std::string> lines;
    if (e.warnings.empty()) {
        lines.push_back("【提示】无");
    } else {
        for (const NameWarning& w : e.warnings)
            lines.push_back((w.note ? "【备注】" : "【提示】") + w.reason);
    }
    for (std::size_t i = 0; i < e.meanings.size(); ++i) {
        const std::string_view ch = charAt(e.name, e.surnameLength + i);
        lines.push_back("【字义】" + std::string(ch) + "：" +
                        (e.meanings[i].empty() ? std::string("字义表未收此字") : e.meanings[i]));
    }
    return lines;
}

std::vector<std::string> explanationLines(const NameExplanation& e) {
    std::vector<std::string> lines;
    lines.push_back("【名字解析】" + e.name + "（" + e.pinyinText() + "）  " + std::to_string(e.score()) +
                    "分");
    int taken = 0;
    for (const GridCost& cost : e.breakdown.grids) {
        std::string line = "  " + gridName(cost.grid) + " " + std::to_string(cost.number);
        const std::string& luck = luckClassText(cost.luck);
        line += "（" + (luck.empty() ? std::string("无吉凶") : luck) + "）";
        if (!cost.counted)
            line += "  不计分";
        else
            line += "  扣" + std::to_string(cost.points) + "分";
        taken += cost.points;
        lines.push_back(line);
    }
    static constexpr const char* kVerdicts[] = {"无记录", "吉", "平", "凶"};
    std::string talents;
    for (Element t : e.breakdown.talents) talents += elementText(t);
    lines.push_back("  三才 " + talents + "（" + kVerdicts[static_cast<int>(e.breakdown.verdict)] + "）  扣" +
                    std::to_string(e.breakdown.verdictPoints) + "分");
    taken += e.breakdown.verdictPoints;
    lines.push_back("  共扣" + std::to_string(taken) + "分：100 - " + std::to_string(taken) + " = " +
                    std::to_string(e.score()));
    if (e.favourable == 0) {
        lines.push_back("【补益】未排八字（出生日期未知），不看补益");
    } else {
        std::string given;
        for (std::size_t i = e.surnameLength; i < e.elements.size(); ++i) {
            given +=
                std::string(charAt(e.name, i)) + "属" +
                (e.elements[i] == Element::None ? std::string("（无五行）") : elementText(e.elements[i])) +
                " ";
        }
        lines.push_back("【补益】八字喜用：" + elementsText(e.favourable, "、") + "；" + given + "；" +
                        (e.fit ? "补" + elementsText(e.fit, "、") : std::string("未补所喜之五行")));
    }
    const std::vector<std::string> notes = warningAndMeaningLines(e);
    lines.insert(lines.end(), notes.begin(), notes.end());
    if (e.origin) {
        lines.push_back("【出处】《" + e.origin->title + "》" + e.origin->author + "：" + e.origin->line);
    }
    return lines;
}

}  // namespace nwb
