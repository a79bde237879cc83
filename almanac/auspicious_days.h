// The auspicious days (黄道吉日) of a year, chosen by the twelve day officers (建除十二值星).
//
// Each day carries one of twelve officers in the fixed order 建 除 满 平 定 执 破 危 成 收 开 闭: the
// officer 建 falls on the day whose branch equals the branch of the month (the month running from
// one sectional term 节 to the next), and the officers follow the days in turn. The order and the
// rule are those of the Qing court almanac manual 《协纪辨方书》 (卷四 "建除十二神"); the days counted
// auspicious are those of the almanac rhyme "建满平收黑，除危定执黄，成开皆可用，闭破不相当":
// 除 危 定 执 成 开.
//
// Threads: pure functions; safe from any thread at once.
#pragma once

#include <string>
#include <vector>

#include "birthchart/chinese_calendar.h"
#include "birthchart/sixty_cycle.h"

namespace nwb {

// Years whose every day the calendar can date and chart.
inline constexpr int kFirstAlmanacYear = 1902;
inline constexpr int kLastAlmanacYear = 2047;

enum class DayOfficer { Jian, Chu, Man, Ping, Ding, Zhi, Po, Wei, Cheng, Shou, Kai, Bi };

// The officer of a day from the branches of its month and its day pillar.
DayOfficer dayOfficer(EarthBranch monthBranch, EarthBranch dayBranch);
// 建 … 闭.
std::string dayOfficerName(DayOfficer officer);
// 除 危 定 执 成 开.
bool isAuspicious(DayOfficer officer);

struct AlmanacDay {
    CivilDate date;
    LunarDate lunar;
    bool longMonth = false;  // the lunar month has 30 days
    int weekday = 0;         // 0 Sunday .. 6 Saturday
    SixtyCycle dayPillar = SixtyCycle::fromIndex(0);
    DayOfficer officer = DayOfficer::Jian;
};

// Every day of a Gregorian year with its officer, in order; empty outside kFirstAlmanacYear ..
// kLastAlmanacYear. On the day a sectional term begins the new month counts for the whole day,
// so that day repeats the officer of the day before, as the almanacs print it.
std::vector<AlmanacDay> almanacDays(int year);

// One line of the table: 2012年1月5日 农历12月(小)12日  星期四 冲羊(己未)煞东 and two blanks.
// The lunar month and day have two digits; the marker is 大, 小 or 闰 for a leap month. 冲 names
// the animal of the opposite branch and the pillar that clashes with the day (the opposite branch
// under the stem the day's stem overcomes: 乙丑 冲 己未); 煞 the direction of the day's three-harmony group
// (申子辰 南, 亥卯未 西, 寅午戌 北, 巳酉丑 东).
std::string almanacLine(const AlmanacDay& day);

// The table of a year: "YYYY年黄道吉日表", an empty line, one line per auspicious day, each ended
// by CR LF, then two more CR LF. Empty outside kFirstAlmanacYear .. kLastAlmanacYear.
std::string auspiciousDaysText(int year);

}  // namespace nwb
