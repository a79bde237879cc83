// The fixed-text pages of the fun tools.
#include "funtools/fixed_texts.h"

#include <array>

#include "birthchart/sixty_cycle.h"
#include "birthchart/zodiac.h"
#include "extras/extras_files.h"
#include "extras/lunar_names.h"
#include "funtools/funtools_files.h"
#include "funtools/table_rows.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

const std::string kCrLf = "\r\n";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "MM/DD" → month 1..12, or 0 for any other text.
int gregorianMonthOf(std::string_view date) {
    if (date.size() != 5 || date[2] != '/') return 0;
    for (std::size_t i : {0u, 1u, 3u, 4u})
        if (date[i] < '0' || date[i] > '9') return 0;
    const int month = (date[0] - '0') * 10 + (date[1] - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

struct FestivalEntry {
    int month;  // the Gregorian month it is listed under
    std::string text;
};

std::string joinByMonth(const std::vector<FestivalEntry>& entries) {
    std::array<std::string, 13> months;
    for (const FestivalEntry& entry : entries) {
        std::string& line = months[entry.month];
        if (!line.empty()) line += ' ';
        line += entry.text;
    }
    std::string text;
    for (int month = 1; month <= 12; ++month) {
        if (months[month].empty()) continue;
        if (!text.empty()) text += kCrLf + " " + kCrLf;
        text += months[month];
    }
    return text.empty() ? text : text + kCrLf;
}

// The calendar tool's table (公历|农历, month, day, name): lunar festivals join the Gregorian month
// after their lunar month, where they mostly fall.
std::vector<FestivalEntry> entriesOfCalendarTable() {
    std::vector<FestivalEntry> entries;
    for (const std::string& line : textLines(festivalsFile())) {
        std::vector<std::string> f;
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            f.push_back(line.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        if (f.size() < 4) continue;
        const int month = std::atoi(f[1].c_str());
        const int day = std::atoi(f[2].c_str());
        if (month < 1 || month > 12) continue;
        if (f[0] == "公历") {
            entries.push_back({month, f[3] + "[" + twoDigits(month) + "/" + twoDigits(day) + "]"});
        } else {
            const std::string when = day == 0 ? std::string(lunarMonthName(month)) + "月最后一天"
                                              : lunarMonthName(month) + "月" + lunarDayName(day);
            entries.push_back({month % 12 + 1, f[3] + "[农历" + when + "]"});
        }
    }
    return entries;
}

}  // namespace

std::string zodiacYearTable() {
    std::string animals, branches;
    for (int i = 0; i < 12; ++i) {
        const std::string gap = i < 11 ? "   " : " ";
        animals += std::string(kZodiacAnimals[i]) + gap;
        branches += std::string(EarthBranch::fromIndex(i).name()) + gap;
    }
    std::string text = animals + kCrLf + branches;
    for (int first = 1900; first <= 2092; first += 12) {
        text += kCrLf;
        for (int year = first; year < first + 12; ++year) text += std::to_string(year) + " ";
    }
    return text;
}

std::string festivalListText(std::string_view festivalsTsv) {
    std::vector<FestivalEntry> entries;
    int month = 1;
    for (const TableRow& row : tableRows(festivalsTsv, 2)) {
        const int gregorian = gregorianMonthOf(row[0]);
        if (gregorian != 0) month = gregorian;
        entries.push_back({month, row[1] + "[" + row[0] + "]"});
    }
    if (entries.empty()) entries = entriesOfCalendarTable();
    return joinByMonth(entries);
}

std::string festivalListText() {
    const auto bundle = festivalsBundle();
    return festivalListText(bundle.empty() ? std::string_view{} : bundle.front().text);
}

std::vector<std::string> zodiacFortuneItems() {
    std::vector<std::string> items;
    for (std::string_view animal : kZodiacAnimals)
        items.push_back("生肖" + std::string(animal) + "的2012年的运程 ");
    return items;
}

std::string zodiacFortuneOf(int position) {
    if (position < 0 || position >= 12) return {};
    const std::string prefix = twoDigits(position + 1) + "-";
    for (const EmbeddedFile& file : fortunesBundle()) {
        if (file.name.substr(0, prefix.size()) != prefix) continue;
        // Lines end in CR LF whatever the file used.
        std::string text;
        for (char c : file.text) {
            if (c == '\r') continue;
            if (c == '\n') text += '\r';
            text += c;
        }
        return text;
    }
    return "属" + std::string(kZodiacAnimals[position]) + "的人2012年总体运势" + kCrLf + kCrLf +
           "本机尚未收录这一属相的运程文字。" + kCrLf;
}

std::string zodiacFortuneText(std::string_view item) {
    const auto items = zodiacFortuneItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item) return zodiacFortuneOf(static_cast<int>(i));
    return {};
}

}  // namespace nwb
