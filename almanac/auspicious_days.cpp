// The twelve day officers and the auspicious-days table.
#include "almanac/auspicious_days.h"

#include <array>

#include "birthchart/zodiac.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr std::array<std::string_view, 12> kOfficerNames = {"建", "除", "满", "平", "定", "执",
                                                            "破", "危", "成", "收", "开", "闭"};
constexpr std::array<std::string_view, 7> kWeekdays = {"日", "一", "二", "三", "四", "五", "六"};
// 煞 of a day by its branch: the direction opposite the element of its three-harmony group.
constexpr std::array<std::string_view, 12> kShaDirections = {"南", "东", "北", "西", "南", "东",
                                                             "北", "西", "南", "东", "北", "西"};

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Whether the lunar month of `lunar` has 30 days: its 30th day exists.
bool isLongMonth(const CivilDate& date, const LunarDate& lunar) {
    const std::int64_t day30 = julianDayNumber(date) + (30 - lunar.day);
    const LunarDate probe = ChineseCalendar::lunarDateOf(dateOfJulianDay(day30));
    return probe.day == 30;
}

}  // namespace

DayOfficer dayOfficer(EarthBranch monthBranch, EarthBranch dayBranch) {
    return static_cast<DayOfficer>(wrapIndex(dayBranch.index() - monthBranch.index(), 12));
}

std::string dayOfficerName(DayOfficer officer) {
    return std::string(kOfficerNames[static_cast<int>(officer)]);
}

bool isAuspicious(DayOfficer officer) {
    switch (officer) {
        case DayOfficer::Chu:
        case DayOfficer::Wei:
        case DayOfficer::Ding:
        case DayOfficer::Zhi:
        case DayOfficer::Cheng:
        case DayOfficer::Kai:
            return true;
        default:
            return false;
    }
}

std::vector<AlmanacDay> almanacDays(int year) {
    std::vector<AlmanacDay> days;
    if (year < kFirstAlmanacYear || year > kLastAlmanacYear) return days;
    const ChineseCalendar calendar;
    const std::int64_t first = julianDayNumber({year, 1, 1});
    const std::int64_t last = julianDayNumber({year, 12, 31});
    for (std::int64_t jd = first; jd <= last; ++jd) {
        const CivilDate date = dateOfJulianDay(jd);
        // The day pillar at noon; the month as it stands at the day's last hour before the 子 hour
        // of the next day, so a term that begins during the day counts for all of it.
        const auto atNoon = calendar.pillarCycles({date.year, date.month, date.day, 12, 0, 0});
        const auto atEnd = calendar.pillarCycles({date.year, date.month, date.day, 22, 59, 59});
        if (!atNoon || !atEnd) continue;
        AlmanacDay day;
        day.date = date;
        day.lunar = ChineseCalendar::lunarDateOf(date);
        day.longMonth = isLongMonth(date, day.lunar);
        day.weekday = static_cast<int>((jd + 1) % 7);
        day.dayPillar = (*atNoon)[2];
        day.officer = dayOfficer((*atEnd)[1].branch(), day.dayPillar.branch());
        days.push_back(day);
    }
    return days;
}

std::string almanacLine(const AlmanacDay& day) {
    const EarthBranch branch = day.dayPillar.branch();
    const std::string marker = day.lunar.leap ? "闰" : day.longMonth ? "大" : "小";
    // The clashing pillar: the opposite branch under the stem the day's stem overcomes (乙 → 己),
    // four stems and six branches on, which is 54 steps round the sixty.
    const SixtyCycle clash = day.dayPillar.next(54);
    return std::to_string(day.date.year) + "年" + std::to_string(day.date.month) + "月" +
           std::to_string(day.date.day) + "日 农历" + twoDigits(day.lunar.month) + "月(" + marker + ")" +
           twoDigits(day.lunar.day) + "日  星期" + std::string(kWeekdays[day.weekday]) + " 冲" +
           std::string(kZodiacAnimals[clash.branch().index()]) + "(" + std::string(clash.name()) + ")煞" +
           std::string(kShaDirections[branch.index()]) + "  ";
}

std::string auspiciousDaysText(int year) {
    if (year < kFirstAlmanacYear || year > kLastAlmanacYear) return {};
    std::string text = std::to_string(year) + "年黄道吉日表" + "\r\n\r\n";
    for (const AlmanacDay& day : almanacDays(year))
        if (isAuspicious(day.officer)) text += almanacLine(day) + "\r\n";
    return text + "\r\n\r\n";
}

}  // namespace nwb
