// Checking the texts of a birth moment.
#include "birthchart/birth_moment.h"

#include <charconv>

#include "birthchart/chinese_calendar.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

BirthMomentCheck fault(BirthField field, std::string message) {
    BirthMomentCheck check;
    check.field = field;
    check.message = std::move(message);
    return check;
}

std::string text(int number) { return std::to_string(number); }

}  // namespace

std::optional<int> readDecimalDigits(std::string_view text) {
    const auto value = readWholeNumber<int>(text);
    if (!value || *value > 999999) return std::nullopt;
    return value;
}

BirthMomentCheck checkBirthMoment(std::string_view year, std::string_view month, std::string_view day,
                                  std::string_view hour, std::string_view minute) {
    constexpr CivilDate first = ChineseCalendar::kFirstDay;
    constexpr CivilDate last = ChineseCalendar::kLastDay;
    const std::string range = "出生日期须在" + text(first.year) + "年" + text(first.month) + "月" +
                              text(first.day) + "日至" + text(last.year) + "年" + text(last.month) + "月" +
                              text(last.day) + "日之间";

    const auto y = readDecimalDigits(year);
    if (!y) return fault(BirthField::Year, "年份须为数字");
    if (*y < first.year || *y > last.year) return fault(BirthField::Year, range);
    const auto mo = readDecimalDigits(month);
    if (!mo || *mo < 1 || *mo > 12) return fault(BirthField::Month, "月份须为1到12");
    const int days = daysInMonth(*y, *mo);
    const auto d = readDecimalDigits(day);
    if (!d || *d < 1 || *d > days)
        return fault(BirthField::Day, text(*y) + "年" + text(*mo) + "月的日期须为1到" + text(days));
    const auto h = readDecimalDigits(hour);
    if (!h || *h > 23) return fault(BirthField::Hour, "小时须为0到23");
    const auto mi = readDecimalDigits(minute);
    if (!mi || *mi > 59) return fault(BirthField::Minute, "分钟须为0到59");
    const CivilDate date{*y, *mo, *d};
    // Only the first year is cut inside: the pillars begin with the 立春 of 1901's lunar year.
    if (date < first || date > last) return fault(BirthField::Day, range);

    BirthMomentCheck check;
    check.moment = CivilDateTime{*y, *mo, *d, *h, *mi, 0};
    return check;
}

}  // namespace nwb
