// The boy-or-girl chart and its advice texts.
#include "funtools/boy_girl_chart.h"

#include <array>
#include <vector>

#include "funtools/funtools_files.h"
#include "funtools/table_rows.h"
#include "knowledge/gbk_literal.h"

namespace nwb {
namespace {

using ChartRow = std::array<ChildSex, 12>;

// The chart from data/funtools/boy_girl_chart.tsv, one row per age from 18 on.
const std::vector<ChartRow>& chartRows() {
    static const std::vector<ChartRow> rows = [] {
        std::vector<ChartRow> parsed;
        for (const TableRow& row : tableRows(boyGirlChartTsv(), 13)) {
            ChartRow cells{};
            for (int month = 0; month < 12; ++month)
                cells[month] = row[month + 1] == "男"_gbk ? ChildSex::Boy : ChildSex::Girl;
            parsed.push_back(cells);
        }
        return parsed;
    }();
    return rows;
}

const std::array<std::string, 12>& monthNames() {
    static const std::array<std::string, 12> names = {"一月"_gbk, "二月"_gbk, "三月"_gbk,   "四月"_gbk,
                                                      "五月"_gbk, "六月"_gbk, "七月"_gbk,   "八月"_gbk,
                                                      "九月"_gbk, "十月"_gbk, "十一月"_gbk, "十二月"_gbk};
    return names;
}

// The month names of one chart row that give `wish`, joined by blanks; every month when the row
// lies past the chart's end.
std::string monthsOfRow(int age, ChildSex wish) {
    std::string joined;
    for (int month = 1; month <= 12; ++month) {
        const auto sex = chartedSex(age, month);
        if (sex && *sex != wish) continue;
        if (!joined.empty()) joined += ' ';
        joined += monthNames()[month - 1];
    }
    return joined;
}

}  // namespace

std::optional<ChildSex> chartedSex(int motherAge, int lunarMonth) {
    const auto& rows = chartRows();
    const int row = motherAge - kChartFirstAge;
    if (row < 0 || row >= static_cast<int>(rows.size()) || lunarMonth < 1 || lunarMonth > 12)
        return std::nullopt;
    return rows[row][lunarMonth - 1];
}

const std::string& boyWishText() { return "小王子"_gbk; }
const std::string& girlWishText() { return "小公主"_gbk; }

std::string boyGirlAdvice(int motherAge, ChildSex wish) {
    if (motherAge < kChartFirstAge || motherAge > kChartLastAge) return {};
    const std::string& wishText = wish == ChildSex::Boy ? boyWishText() : girlWishText();
    return "您如果想生个"_gbk + wishText + "，那么建议您在农历 今年 ："_gbk + monthsOfRow(motherAge, wish) +
           "   明年："_gbk + monthsOfRow(motherAge + 1, wish) + "  怀孕的话机会比较大！"_gbk;
}

std::string boyGirlQuery(std::string_view ageText, std::string_view wishText, std::string_view name) {
    std::string advice;
    const bool ageInChart = ageText.size() == 2 && ageText[0] >= '0' && ageText[0] <= '9' &&
                            ageText[1] >= '0' && ageText[1] <= '9';
    const int age = ageInChart ? (ageText[0] - '0') * 10 + (ageText[1] - '0') : 0;
    if (age >= kChartFirstAge && age <= kChartLastAge) {
        if (wishText == boyWishText()) advice = boyGirlAdvice(age, ChildSex::Boy);
        if (wishText == girlWishText()) advice = boyGirlAdvice(age, ChildSex::Girl);
    }
    const std::string greeting =
        name.empty() ? "亲爱的网友,你好"_gbk : "亲爱的"_gbk + std::string(name) + ",你好"_gbk;
    return greeting + "\r\n" + advice;
}

}  // namespace nwb
