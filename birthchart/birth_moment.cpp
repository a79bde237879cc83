// Reading and checking the birth moment.
#include "birthchart/birth_moment.h"

#include <array>
#include <cstdio>

#include "birthchart/chinese_calendar.h"
#include "knowledge/number_text.h"

namespace nwb {
namespace {

constexpr std::array<std::string_view, 3> kKindNames = {"生日", "预产期", "未知"};

BirthMomentCheck fault(BirthField field, std::string message) {
    BirthMomentCheck check;
    check.field = field;
    check.message = std::move(message);
    return check;
}

std::string text(int number) { return std::to_string(number); }

// The checks on numbers; nullopt stands for a text that is no number. The texts are read one by
// one, so a fault in an earlier field is named before a later field is looked at.
struct Fields {
    std::optional<int> year, month, day, hour, minute;
};

BirthMomentCheck checkFields(const Fields& f, BirthKind kind) {
    constexpr CivilDate first = ChineseCalendar::kFirstDay;
    constexpr CivilDate last = ChineseCalendar::kLastDay;
    const std::string range = "出生日期须在" + text(first.year) + "年" + text(first.month) + "月" +
                              text(first.day) + "日至" + text(last.year) + "年" + text(last.month) + "月" +
                              text(last.day) + "日之间";

    const auto y = f.year;
    if (!y) return fault(BirthField::Year, "年份须为数字");
    if (*y < first.year || *y > last.year) return fault(BirthField::Year, range);
    const auto mo = f.month;
    if (!mo || *mo < 1 || *mo > 12) return fault(BirthField::Month, "月份须为1到12");
    const int days = daysInMonth(*y, *mo);
    const auto d = f.day;
    if (!d || *d < 1 || *d > days)
        return fault(BirthField::Day, text(*y) + "年" + text(*mo) + "月的日期须为1到" + text(days));
    const auto h = f.hour;
    if (!h || *h < 0 || *h > 23) return fault(BirthField::Hour, "小时须为0到23");
    const auto mi = f.minute;
    if (!mi || *mi < 0 || *mi > 59) return fault(BirthField::Minute, "分钟须为0到59");
    const CivilDate date{*y, *mo, *d};
    // Only the first year is cut inside: the pillars begin with the 立春 of 1901's lunar year.
    if (date < first || date > last) return fault(BirthField::Day, range);

    BirthMomentCheck check;
    check.moment = BirthMoment{{*y, *mo, *d, *h, *mi, 0}, kind};
    return check;
}

std::string twoDigits(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return digits;
}

}  // namespace

std::string_view birthKindName(BirthKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<BirthKind> birthKindOfName(std::string_view name) {
    for (std::size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) return static_cast<BirthKind>(i);
    }
    return std::nullopt;
}

std::optional<int> readDecimalDigits(std::string_view text) {
    const auto value = readWholeNumber<int>(text);
    if (!value || *value > 999999) return std::nullopt;
    return value;
}

BirthMomentCheck checkBirthMoment(std::string_view year, std::string_view month, std::string_view day,
                                  std::string_view hour, std::string_view minute, BirthKind kind) {
    BirthMomentCheck check =
        checkFields({readDecimalDigits(year), readDecimalDigits(month), readDecimalDigits(day),
                     readDecimalDigits(hour), readDecimalDigits(minute)},
                    kind);
    check.typed = std::string(year) + "年" + std::string(month) + "月" + std::string(day) + "日" +
                  std::string(hour) + "时" + std::string(minute) + "分";
    return check;
}

BirthMomentCheck checkBirthMoment(const CivilDateTime& time, BirthKind kind) {
    BirthMomentCheck check = checkFields({time.year, time.month, time.day, time.hour, time.minute}, kind);
    check.typed = text(time.year) + "年" + twoDigits(time.month) + "月" + twoDigits(time.day) + "日" +
                  twoDigits(time.hour) + "时" + twoDigits(time.minute) + "分";
    return check;
}

std::string birthHourText(const CivilDateTime& time) {
    return text(time.year) + "年" + twoDigits(time.month) + "月" + twoDigits(time.day) + "日" +
           twoDigits(time.hour) + "时";
}

}  // namespace nwb
