// The five-element analysis of a birth.
#include "fortune/five_element_analysis.h"

#include "birthchart/chinese_calendar.h"
#include "birthchart/zodiac.h"
#include "knowledge/zodiac_radicals.h"

namespace nwb {
namespace {

const std::string kCrLf = "\r\n";
constexpr std::array<std::string_view, 5> kElements = {"金", "木", "水", "火", "土"};

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search restarts after the inserted text, so a replacement that contains `from` cannot be
    // matched again and loop.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

const std::string kDash = "--------";

std::string twoDigits(int number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::string yearRadicalEntry(int index) {
    // The index is 1-based, while fromIndex takes 0-based, so 1 (甲子) becomes 0.
    if (index < 1 || index > 60) return {};
    const SixtyCycle cycle = SixtyCycle::fromIndex(index - 1);
    // The row is chosen by the earthly branch alone, so the five cycle years of one animal get the
    // same radicals.
    const ZodiacRadicalRow* row = zodiacRadicalRow(static_cast<int>(cycle.branch().index()));
    // A branch with no table row gives an empty entry, as a bad index does.
    if (!row) return {};
    const std::string& animal = row->animal;
    std::string entry = ChineseCalendar::pillarName(index) + "年，属相(生肖)：" + animal + "<br>" + animal +
                        "年出生的人取名偏旁部首：<br>宜：" + row->suitable + "等部首为吉<br>忌：" +
                        row->unsuitable + "等部首" + "<br>" + zodiacCustomNote();
    // The snake and horse entries have always ended with one more blank.
    if (animal == "蛇" || animal == "马") entry += ' ';
    return entry;
}

FiveElementAnalysis analysisWithoutChart(std::string_view reason) {
    FiveElementAnalysis result;
    result.analysisText = kCrLf + "无法排出八字：" + std::string(reason) + kCrLf;
    // Only the two dash lines are set, with no element items between them, as in the out-of-range
    // case below.
    result.items = {kDash, kDash};
    return result;
}

FiveElementAnalysis analyseFiveElements(const BirthMoment& birth) {
    FiveElementAnalysis result;
    CivilDateTime moment = birth.time;
    // Zeroing before both the chart and the date texts keeps the shown hour equal to the charted
    // one.
    moment.minute = 0;
    moment.second = 0;
    const BirthChart chart = chartOfMoment(moment);
    if (chart.empty()) {
        result.analysisText = kCrLf + "出生时间超出了万年历的范围，无法排出八字。" + kCrLf;
        result.items = {kDash, kDash};
        return result;
    }
    result.charted = true;
    // The lunar date is taken from the calendar date of the same whole-hour moment.
    const LunarDate lunar = ChineseCalendar::lunarDateOf(moment.date());
    const std::string hour = twoDigits(moment.hour) + "时";
    const auto p = pillarNames(chart);
    // The eight elements as a Chinese list: 水、土、木 … (the report's table form ends in a comma).
    std::string elements = pillarElementsText(chart);
    // Only a trailing comma is dropped; the inner commas become "、" in the text below.
    if (!elements.empty() && elements.back() == ',') elements.pop_back();
    result.analysisText = kCrLf + "公历日期：" + std::to_string(moment.year) + "年" +
                          twoDigits(moment.month) + "月" + twoDigits(moment.day) + "日 " + hour + kCrLf +
                          "农历日期：" + std::to_string(lunar.year) + "年" + std::to_string(lunar.month) +
                          "月" + std::to_string(lunar.day) + "日 " + hour + kCrLf + kCrLf + "八字四柱：" +
                          std::string(p[0]) + " " + std::string(p[1]) + " " + std::string(p[2]) + " " +
                          std::string(p[3]) + kCrLf + "八字五行：" + replaceAll(elements, ",", "、");
    // The first pillar's cycle number (1..60) picks the radical entry, and its "<br>" breaks
    // become CR LF.
    result.radicalText = kCrLf + replaceAll(yearRadicalEntry((*chart.pillars)[0].number()), "<br>", kCrLf);

    result.items.push_back(kDash);
    std::string caption;
    for (std::size_t e = 0; e < kElements.size(); ++e) {
        const std::string element(kElements[e]);
        // chart.counts is read in kElements order, so both must keep the order 金 木 水 火 土 for the
        // items and the marks to agree.
        result.counts[e] = chart.counts[e];
        result.items.push_back("【" + element + "】" + std::to_string(chart.counts[e]));
        // With counts 金0 木2 水3 火2 土1, the caption becomes "五行缺： 金", with a blank before each
        // element, and missing[0] is set.
        if (chart.counts[e] == 0) {
            caption += " " + element;
            result.missing[e] = true;
            result.labelShown = true;
        }
    }
    result.items.push_back(kDash);
    // With no element missing, the caption is just "五行缺：" and labelShown stays false.
    result.missingCaption = "五行缺：" + caption;
    result.favourableLine = favourableLine(chart);
    return result;
}

}  // namespace nwb
