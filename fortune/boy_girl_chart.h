// The boy-or-girl chart: the traditional table of a child's sex by the mother's age (18 to 45)
// and the lunar month of conception, and the advice texts made from it.
//
// Threads: pure functions over a table read once; safe from any thread at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nwb {

enum class ChildSex { Boy, Girl };

inline constexpr int kChartFirstAge = 18;
inline constexpr int kChartLastAge = 45;

// The chart's cell for a mother's age and a lunar month 1..12; nullopt outside the chart.
std::optional<ChildSex> chartedSex(int motherAge, int lunarMonth);

// The advice for a mother's age (虚岁, the age counted as the chart counts it) 18..45 and a
// wished sex: the months still ahead this lunar year, from `currentLunarMonth` (1..12) on (row
// `age`), and the months of next year (row age + 1; every month after 45) in which the chart
// gives that sex; marked as the program's own reckoning and for fun only. Empty for an age
// outside the chart.
std::string boyGirlAdvice(int motherAge, ChildSex wish, int currentLunarMonth);

// The wish items of the page: "小王子" (a boy) and "小公主" (a girl).
std::string boyWishText();
std::string girlWishText();

// The offline query of the page: a greeting line ("亲爱的网友，你好" with no name, else
// "亲爱的" + name + "，你好"), CR LF, then the advice when the age text is exactly one of "18" ..
// "45" and the wish text exactly one of the two items.
std::string boyGirlQuery(std::string_view ageText, std::string_view wishText, std::string_view name,
                         int currentLunarMonth);

// The forecast of the page's upper half from the same chart: the greeting, CR LF, then
// which sex the chart gives for the mother's age and the lunar month of conception, marked as the
// program's own reckoning; a line asking for both when either text is no item of its list.
std::string boyGirlForecast(std::string_view name, std::string_view ageText, std::string_view monthText);

}  // namespace nwb
