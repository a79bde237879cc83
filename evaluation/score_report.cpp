// Building the score report, line by line, in the order the window shows it.
#include "evaluation/score_report.h"

#include <array>
#include <cstdlib>

#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "evaluation/replace_pairs.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"
#include "knowledge/name_reading.h"
#include "knowledge/number_text.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

using namespace report_colour;

// The fixed note shown above each grid's numerology text, in the order heaven, person, earth,
// total, outer.
const std::array<std::string, 5>& gridNotes() {
    static const std::array<std::string, 5> notes = {
        "天格：乃祖先留下来的，其数理对人影响不大。",
        "人格：又称主运，是整个姓名的中心点，人一生的命运，均由此人格推断。",
        "地格：由名字全部笔画数构成，称为前运，主管人中年以前的活动力。",
        "总格：主中年至晚年的命运，又称后运。",
        "外格：主管命运之灵力。",
    };
    return notes;
}

class ReportWriter {
public:
    void add(std::string text, Colour colour, int pointSize = 10) {
        m_lines.push_back({std::move(text), colour, pointSize});
    }
    std::vector<ReportLine> take() { return std::move(m_lines); }

private:
    std::vector<ReportLine> m_lines;
};

std::string elementOfDigit(const std::string& digit) {
    return elementOfNumber(readWholeNumber<int>(digit).value_or(0));
}

// Line 3: each character with its pinyin, the surname read as a surname (曾 zeng, 单 shan); the
// surname and the given name set apart by two blanks.
std::string pinyinLineOfName(std::string_view name) {
    const std::vector<Syllable> readings = fullNameReadings(name);
    const std::vector<std::string_view> chars = splitChars(name);
    auto c = [&](std::size_t i) {
        const std::string pinyin = i < readings.size() ? readings[i].plain : pinyinLine(chars[i], false);
        return std::string(chars[i]) + "(" + pinyin + ")";
    };
    switch (chars.size()) {
        case 2:
            return c(0) + " " + c(1);
        case 3:
            return c(0) + "  " + c(1) + " " + c(2);
        case 4:
            return c(0) + " " + c(1) + "  " + c(2) + " " + c(3);
        default:
            return {};
    }
}

// Line 13: each character with its element in brackets, separated by two blanks.
std::string elementLineOfName(std::string_view name) {
    std::string line = "名字五行属性：";
    bool first = true;
    for (std::string_view ch : splitChars(name)) {
        if (!first) line += "  ";
        first = false;
        line += std::string(ch) + "(" + elementOfChar(ch) + ")";
    }
    return line;
}

Status writeGridSection(ReportWriter& out, const std::string& note, const std::string& number,
                        const LocalDatabase& database) {
    static constexpr ReplacePair kBreakToCrLf[] = {{"<BR>", "\r\n"}};
    static constexpr ReplacePair kDropBreak[] = {{"<BR>", ""}};
    auto row = database.numerologyText(number);
    if (!row) return Error{row.error(), row.errorKind()};
    const NumerologyText text = row.value().value_or(NumerologyText{});
    out.add("", kDataBlue);
    out.add(note, kNoteBlue);
    out.add("", kDataBlue);
    // The verdict line shows the grid's luck at a glance: green for good, red for bad, brown between.
    const LuckClass luck = luckClassCodeOf(number);
    const Colour verdictColour = luck == LuckClass::Great || luck == LuckClass::Good  ? kLuckyGreen
                                 : luck == LuckClass::Bad || luck == LuckClass::Worst ? kUnluckyRed
                                                                                      : kTextBrown;
    out.add("第" + number + "数理:" + replacePairs(text.title, kBreakToCrLf) + " (" +
                replacePairs(text.verdict, kDropBreak) + ")",
            verdictColour);
    out.add("基业：" + replacePairs(text.foundation, kDropBreak), kTextBrown);
    out.add("含意：" + replacePairs(text.meaning, kDropBreak), kTextBrown);
    return {};
}

// Lines 4 to 10: the birth day with the six chart lines, or one line saying why there is no chart.
void writeBirthLines(ReportWriter& out, const ReportBirth& birth) {
    const std::string& gregorian = birth.shownMoment;
    switch (birth.status) {
        case BirthStatus::Unknown:
            out.add("出生时间： 未知，不排八字", kDataBlue);
            return;
        case BirthStatus::Invalid:
            out.add("出生时间无效： " + gregorian + "，" + birth.problem + "。请在“宝宝生日”中改正后重新评分",
                    kDataBlue);
            return;
        case BirthStatus::Expected:
            out.add("农历： " + birth.lunarDate + "（公历" + gregorian + "，按预产期排盘）", kDataBlue);
            break;
        case BirthStatus::Charted:
            out.add("农历： " + birth.lunarDate + "（公历" + gregorian + "）", kDataBlue);
            break;
    }
    for (const std::string& chartLine : birth.chartLines) out.add(chartLine, kDataBlue);
}

// Line 51: the favourable elements come from the chart; without one the report says why.
std::string favourableLineOf(const ReportBirth& birth) {
    switch (birth.status) {
        case BirthStatus::Unknown:
            return "出生时间未知，无法推算喜用神";
        case BirthStatus::Invalid:
            return "出生时间无效，无法推算喜用神";
        default:
            return birth.favourableLine;
    }
}

}  // namespace

Result<std::vector<ReportLine>> buildScoreReport(const std::string& subject, const ReportBirth& birth,
                                                 const LocalDatabase& database, const SancaiTable& sancai) {
    if (subject.empty()) return std::vector<ReportLine>();
    const TaggedName tagged = splitTaggedName(subject);
    const std::string name(tagged.name);
    // A subject that is no full name still gets its report, with empty grids.
    const Result<FullName> fullName = FullName::fromText(name);
    // The score as the subject's tag shows it (" 88", "100"); without a readable tag, scored here.
    const std::string score =
        tagged.tag ? tagged.tag->shownScore() : std::to_string(scoreNameValue(name, sancai));
    const FiveGrids grids = fullName ? fiveGrids(fullName.value()) : FiveGrids{};
    const auto digits = gridDigits(grids);  // heaven, person, earth, total, outer
    const std::string eHeaven = elementOfDigit(digits[0]), ePerson = elementOfDigit(digits[1]),
                      eEarth = elementOfDigit(digits[2]), eTotal = elementOfDigit(digits[3]),
                      eOuter = elementOfDigit(digits[4]);
    const std::size_t length = charCount(name);
    const bool supportedLength = length >= 2 && length <= 4;
    const std::string heading = "----------------------";

    ReportWriter out;
    out.add(name + "     总分：" + score, kTitleRed, 12);
    out.add(heading + "基本信息--------------------------------", kHeadingBlue);
    if (supportedLength) out.add(pinyinLineOfName(name), kDataBlue);
    writeBirthLines(out, birth);
    out.add("五格： 天格" + grids.heaven + "(" + eHeaven + ")   人格" + grids.person + "(" + ePerson +
                ")   地格" + grids.earth + "(" + eEarth + ")   总格" + grids.total + "(" + eTotal +
                ")   外格 " + grids.outer + "(" + eOuter + ")",
            kDataBlue);
    out.add("三才： 天才" + digits[0] + "(" + eHeaven + ")    人才 " + digits[1] + "(" + ePerson +
                ")    地才 " + digits[2] + "(" + eEarth + ")",
            kDataBlue);
    if (supportedLength) out.add(elementLineOfName(name), kDataBlue);
    out.add("", kDataBlue);
    out.add(heading + "五格释义--------------------------------", kHeadingBlue);
    const std::array<const std::string*, 5> sectionGrids = {&grids.heaven, &grids.person, &grids.earth,
                                                            &grids.total, &grids.outer};
    for (std::size_t i = 0; i < sectionGrids.size(); ++i) {
        if (Status written = writeGridSection(out, gridNotes()[i], *sectionGrids[i], database); !written)
            return Error{written.error(), written.errorKind()};
    }
    out.add("", kDataBlue);
    out.add(heading + "天地人三才释义--------------------------------", kHeadingBlue);
    SancaiEntry entry = sancai.lookup(eHeaven, ePerson, eEarth);
    out.add(entry.lead + entry.verdict + entry.explanation, kTextBrown);
    out.add("", kDataBlue);
    out.add(heading + "金木水火土五行命局-----------------------------", kHeadingBlue);
    out.add(favourableLineOf(birth), kDataBlue);
    return out.take();
}

}  // namespace nwb
