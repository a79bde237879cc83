// The content of the five-element analysis window (生辰八字): the birth dates, the eight
// characters and their elements, a count per element with the missing ones, the favourable
// elements and the name radicals that suit the zodiac year.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"

namespace nwb {

// Everything the window shows; texts are UTF-8, lines end in CR LF.
struct FiveElementAnalysis {
    bool charted = false;            // false: there is no moment the calendar charts
    std::string analysisText;        // 编辑框_分析; with no chart, the reason
    std::vector<std::string> items;  // 列表框_五行: "--------", "【金】1" … "【土】2", "--------"
    std::array<bool, 5> missing{};   // per element 金 木 水 火 土: its item is marked
    std::string missingCaption;      // 标签_五行: "五行缺：" + " " + element for each missing one
    bool labelShown = false;         // the caption is shown only when an element is missing
    ElementCounts counts{};          // the counts of the chart (all 0 with no chart)
    std::string favourableLine;  // "此八字喜用神为:…" or "此八字无喜用神"; empty with no chart
    std::string radicalText;     // 编辑框_姓: CR LF + the year's radical advice; empty with no chart
};

// The analysis of a birth moment. The chart is taken at the whole hour (the minute does not enter
// it, so 23:40 is charted at 23:00); the dates are shown as the profile shows them (2012年05月12日
// 09时) and the lunar date as plain numbers without a leap mark. A moment outside the calendar's
// range gives charted = false with the reason in analysisText, no element items and no radicals.
// Pure; safe from any thread.
FiveElementAnalysis analyseFiveElements(const BirthMoment& birth);

// What the window shows when the profile names no moment: charted = false, `reason` (one
// sentence, e.g. checkBirthMoment's message) in analysisText, no element items and no radicals.
FiveElementAnalysis analysisWithoutChart(std::string_view reason);

// Entry `index` (1 甲子 .. 60 癸亥) of the year-radical table, with its "<br>" breaks; empty for
// any other index.
std::string yearRadicalEntry(int index);

}  // namespace nwb
