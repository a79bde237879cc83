// The fixed-text pages of the almanac.
#include "almanac/fixed_texts.h"

#include <array>

#include "almanac/almanac_files.h"
#include "birthchart/sixty_cycle.h"
#include "birthchart/zodiac.h"
#include "calendar_tool/calendar_tool_data.h"
#include "knowledge/data_file.h"
#include "knowledge/number_text.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

const std::string kCrLf = "\r\n";

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "MM/DD" → month 1..12, or 0 for any other text.
int gregorianMonthOf(std::string_view date) {
    if (date.size() != 5 || date[2] != '/' || !readWholeNumber<int>(date.substr(3))) return 0;
    const int month = readWholeNumber<int>(date.substr(0, 2)).value_or(0);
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
    for (const DataRow& row : dataRows(festivalsTsv)) {
        if (row.fields.size() < 2) continue;
        const std::string_view date = row.fields[0];
        const int gregorian = gregorianMonthOf(date);
        if (gregorian != 0) month = gregorian;
        entries.push_back({month, std::string(row.fields[1]) + "[" + std::string(date) + "]"});
    }
    return joinByMonth(entries);
}

std::string festivalListText() { return festivalListText(festivalsFile()); }

std::vector<std::string> zodiacFortuneItems() {
    std::vector<std::string> items;
    for (std::string_view animal : kZodiacAnimals)
        items.push_back("生肖" + std::string(animal) + "的2012年的运程 ");
    return items;
}

std::string zodiacFortuneOf(int position) {
    if (position < 0 || position >= 12) return {};
    const std::string prefix = twoDigits(position + 1) + "-";
    for (const AlmanacFile& file : fortunesBundle()) {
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
