// The five-element analysis of a birth.
#include "funtools/five_element_analysis.h"

#include <algorithm>

#include "birthchart/birth_moment.h"
#include "birthchart/chinese_calendar.h"
#include "birthchart/zodiac.h"
#include "funtools/funtools_files.h"
#include "funtools/table_rows.h"
#include "knowledge/text.h"
#include "knowledge/zodiac_radicals.h"

namespace nwb {
namespace {

const std::string kCrLf = "\r\n";
constexpr std::array<std::string_view, 5> kElements = {"金", "木", "水", "火", "土"};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

// Occurrences of one character among the characters of a text.
int countCharacter(std::string_view text, std::string_view ch) {
    const auto chars = splitChars(text);
    return static_cast<int>(std::count(chars.begin(), chars.end(), ch));
}

}  // namespace

std::string yearRadicalEntry(int index) {
    if (index < 1 || index > 60) return {};
    const SixtyCycle cycle = SixtyCycle::fromIndex(index - 1);
    const ZodiacRadicalRow* row = zodiacRadicalRow(static_cast<int>(cycle.branch().index()));
    if (!row) return {};
    const std::string& animal = row->animal;
    std::string entry = ChineseCalendar::pillarName(index) + "年，属相(生肖)：" + animal + "<br>" + animal +
                        "年出生的人取名偏旁部首：<br>宜：" + row->suitable + "等部首为吉<br>忌：" +
                        row->unsuitable + "等部首" + "<br>" + zodiacCustomNote();
    // The snake and horse entries have always ended with one more blank.
    if (animal == "蛇" || animal == "马") entry += ' ';
    return entry;
}

FiveElementAnalysis analyseFiveElements(const BirthTexts& birth) {
    FiveElementAnalysis result;
    const std::string dash = "--------";
    const BirthMomentCheck check =
        checkBirthMoment(birth.year, birth.month, birth.day, birth.hour, birth.minute);
    if (!check.ok()) {
        result.analysisText = kCrLf + "无法排出八字：" + std::string(check.message) + kCrLf;
        result.items = {dash, dash};
        return result;
    }
    CivilDateTime moment = *check.moment;
    moment.minute = 0;
    moment.second = 0;
    const ChineseCalendar calendar;
    const BirthChart chart = chartOfMoment(moment, calendar);
    const auto cycles = calendar.pillarCycles(moment);
    if (chart.pillars.empty() || !cycles) {
        result.analysisText = kCrLf + "出生时间超出了万年历的范围，无法排出八字。" + kCrLf;
        result.items = {dash, dash};
        return result;
    }
    result.charted = true;
    const LunarDate lunar = ChineseCalendar::lunarDateOf({moment.year, moment.month, moment.day});
    const FourPillars& p = chart.pillars;
    result.analysisText = kCrLf + "公历日期:" + birth.year + "年" + birth.month + "月" + birth.day + "日 " +
                          birth.hour + "时" + kCrLf + "农历日期:" + std::to_string(lunar.year) + "年" +
                          std::to_string(lunar.month) + "月" + std::to_string(lunar.day) + "日 " +
                          birth.hour + "时" + kCrLf + kCrLf + "八字四柱:" + p.year + " " + p.month + " " +
                          p.day + " " + p.hour + kCrLf + "八字五行:" + chart.elementText;
    result.radicalText = kCrLf + replaceAll(yearRadicalEntry((*cycles)[0].number()), "<br>", kCrLf);

    result.items.push_back(dash);
    std::string caption;
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        const std::string element(kElements[e]);
        const int count = countCharacter(chart.elementText, element);
        result.counts[e] = count;
        result.items.push_back("【" + element + "】" + std::to_string(count));
        if (count == 0) {
            caption += " " + element;
            result.missing[e] = true;
            result.labelShown = true;
        }
    }
    result.items.push_back(dash);
    result.missingCaption = "五行缺：" + caption;
    result.favourableLine = chart.favourableLine;
    return result;
}

}  // namespace nwb
