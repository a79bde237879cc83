// The boy-or-girl chart and its advice texts.
#include "fortune/boy_girl_chart.h"

#include <algorithm>
#include <array>
#include <vector>

#include "fortune/fortune_files.h"
#include "fortune/pairings.h"
#include "knowledge/data_file.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

using ChartRow = std::array<ChildSex, 12>;

// The chart from data/fortune/boy_girl_chart.tsv, one row per age from 18 on.
const std::vector<ChartRow>& chartRows() {
    // Parsed once on first use; a function-local static is initialised once even when several
    // threads call at the same time.
    static const std::vector<ChartRow> rows = [] {
        std::vector<ChartRow> parsed;
        for (const DataRow& row : dataRows(boyGirlChartTsv())) {
            // Rows with too few fields are dropped, so any later row moves up one age, because the
            // age comes from the row's position counted from kChartFirstAge.
            if (row.fields.size() < 13) continue;  // a stray line; the tests check the file
            ChartRow cells{};
            for (int month = 0; month < 12; ++month)
                cells[month] = row.fields[month + 1] == "男" ? ChildSex::Boy : ChildSex::Girl;
            parsed.push_back(cells);
        }
        return parsed;
    }();
    return rows;
}

const std::array<std::string, 12>& monthNames() {
    static const std::array<std::string, 12> names = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                                      "七月", "八月", "九月", "十月", "十一月", "十二月"};
    return names;
}

// The month names of one chart row from `firstMonth` on that give `wish`, joined by blanks;
// every such month when the row lies past the chart's end.
std::string monthsOfRow(int age, ChildSex wish, int firstMonth = 1) {
    std::string joined;
    for (int month = firstMonth; month <= 12; ++month) {
        const auto sex = chartedSex(age, month);
        // A row past the chart's end gives nullopt, which passes this test, so every month is
        // listed (age 46 lists 一月 to 十二月).
        if (sex && *sex != wish) continue;
        if (!joined.empty()) joined += ' ';
        joined += monthNames()[month - 1];
    }
    return joined;
}

}  // namespace

std::optional<ChildSex> chartedSex(int motherAge, int lunarMonth) {
    const auto& rows = chartRows();
    // Age 18 is row 0, so age 30 is row 12.
    const int row = motherAge - kChartFirstAge;
    if (row < 0 || row >= static_cast<int>(rows.size()) || lunarMonth < 1 || lunarMonth > 12)
        return std::nullopt;
    return rows[row][lunarMonth - 1];
}

std::string boyWishText() { return "小王子"; }
std::string girlWishText() { return "小公主"; }

std::string boyGirlAdvice(int motherAge, ChildSex wish, int currentLunarMonth) {
    // Only this year's age must lie in the chart; next year's row may be 46, and monthsOfRow then
    // lists every month.
    if (motherAge < kChartFirstAge || motherAge > kChartLastAge) return {};
    const std::string wishText = wish == ChildSex::Boy ? boyWishText() : girlWishText();
    // Months already over this year are not offered.
    std::string thisYear = monthsOfRow(motherAge, wish, std::clamp(currentLunarMonth, 1, 12));
    if (thisYear.empty()) thisYear = "没有了";
    return "您（母亲虚岁" + std::to_string(motherAge) + "岁）如果想生个" + wishText +
           "，那么按传统的生男生女表，在农历今年剩下的月份：" + thisYear + "；明年（虚岁" +
           std::to_string(motherAge + 1) + "岁）：" + monthsOfRow(motherAge + 1, wish) +
           "。在这些月份怀孕，" + wishText + "的机会比较大。" + builtInMark() + "\r\n" +
           "此表只是民间流传的说法，没有科学依据，仅供娱乐。";
}

namespace {

// "18" .. "45" or "1" .. "12" as a number; 0 for any other text.
int itemNumber(std::string_view text, int first, int last) {
    // Three or more characters and leading zeros are refused, so "018" and "07" give 0, while "7"
    // is read.
    if (text.size() > 2 || text.starts_with('0')) return 0;
    const auto value = readWholeNumber<int>(text);
    // 0 can mean "no item" because neither range contains it.
    return value && *value >= first && *value <= last ? *value : 0;
}

std::string greetingFor(std::string_view name) {
    return name.empty() ? "亲爱的网友，你好" : "亲爱的" + std::string(name) + "，你好";
}

}  // namespace

std::string boyGirlForecast(std::string_view name, std::string_view ageText, std::string_view monthText) {
    const int age = itemNumber(ageText, kChartFirstAge, kChartLastAge);
    const int month = itemNumber(monthText, 1, 12);
    if (age == 0 || month == 0)
        return greetingFor(name) + "\r\n" + "请选择母亲的虚岁（18到45岁）和受孕的农历月份（1到12月）。";
    // Both numbers were range-checked above, and any result other than Boy is worded as a girl.
    const bool boy = chartedSex(age, month) == ChildSex::Boy;
    return greetingFor(name) + "\r\n" + "按传统的生男生女表推算：母亲虚岁" + std::to_string(age) +
           "岁、农历" + std::to_string(month) + "月受孕，生" + (boy ? "男孩" : "女孩") + "的可能较大。" +
           builtInMark() + "\r\n" + "此表只是民间流传的说法，没有科学依据，仅供娱乐。";
}

std::string boyGirlQuery(std::string_view ageText, std::string_view wishText, std::string_view name,
                         int currentLunarMonth) {
    std::string advice;
    // An age that is not an item leaves the advice empty, but the greeting and its CR LF are still
    // returned.
    if (const int age = itemNumber(ageText, kChartFirstAge, kChartLastAge); age != 0) {
        // The two wish texts differ, so at most one branch sets the advice; any other text leaves
        // it empty.
        if (wishText == boyWishText()) advice = boyGirlAdvice(age, ChildSex::Boy, currentLunarMonth);
        if (wishText == girlWishText()) advice = boyGirlAdvice(age, ChildSex::Girl, currentLunarMonth);
    }
    return greetingFor(name) + "\r\n" + advice;
}

}  // namespace nwb
