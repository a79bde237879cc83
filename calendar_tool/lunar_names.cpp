// Lunar year, month and day names.
#include "calendar_tool/lunar_names.h"

#include <array>
#include <string_view>

namespace nwb {
namespace {

// Indexed by digit value, so kNumerals[2] is 二.
constexpr std::array<std::string_view, 10> kNumerals = {"零", "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};

}  // namespace

std::string lunarYearName(int year) {
    std::string name;
    // The digit check skips anything that is not a digit, such as the minus sign of a negative
    // year.
    for (char digit : std::to_string(year)) {
        if (digit >= '0' && digit <= '9') name += kNumerals[digit - '0'];
    }
    return name;
}

std::string lunarMonthName(int month) {
    if (month < 1 || month > 12) return {};
    // Months 1, 10, 11 and 12 have their own names; months 2..9 are the numeral at that index.
    if (month == 1) return "正";
    if (month == 12) return "腊";
    if (month == 10) return "十";
    if (month == 11) return "十一";
    return std::string(kNumerals[month]);
}

std::string lunarDayName(int day) {
    if (day < 1 || day > 30) return {};
    // 10, 20 and 30 are special-cased because the general rule would give 初零, 十零 and an index past
    // kTens. Otherwise day 22 gives kTens[2] 廿 plus kNumerals[2] 二, which is 廿二, and day 5 gives
    // 初五.
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    constexpr std::array<std::string_view, 3> kTens = {"初", "十", "廿"};
    return std::string(kTens[day / 10]) + std::string(kNumerals[day % 10]);
}

std::string lunarMonthDayName(const LunarDate& date, bool markLeap) {
    // Month 0 marks a date with no lunar date, and its name is empty.
    if (date.month == 0) return {};
    // 闰 is written only when `markLeap` is set and the date is in a leap month.
    return (markLeap && date.leap ? "闰" : "") + lunarMonthName(date.month) + "月" + lunarDayName(date.day);
}

}  // namespace nwb
