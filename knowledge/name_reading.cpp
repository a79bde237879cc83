// Readings of full names: the surname table, loaded once from the compiled-in data file.
#include "knowledge/name_reading.h"

#include <map>
#include <sstream>

#include "knowledge/char_tables.h"
#include "knowledge/compound_surnames.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

using SurnameTable = std::map<std::string, std::vector<Syllable>, std::less<>>;

// Reads the lines "surname<TAB>syllable syllable"; lines that do not fit (a note, a count of
// syllables that differs from the characters) are skipped, and a test checks that none does.
SurnameTable loadSurnameTable() {
    SurnameTable table;
    std::istringstream in{std::string(surnameReadingsTsv())};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string surname = utf8ToGbkLossy(line.substr(0, tab));
        std::istringstream syllables(line.substr(tab + 1));
        std::vector<Syllable> reading;
        for (std::string word; syllables >> word;) {
            if (auto syllable = readMarkedSyllable(word)) reading.push_back(*syllable);
        }
        if (!reading.empty() && reading.size() * 2 == surname.size()) table[surname] = std::move(reading);
    }
    return table;
}

const SurnameTable& surnameTable() {
    static const SurnameTable table = loadSurnameTable();
    return table;
}

bool isTwoByteText(std::string_view gbk) {
    if (gbk.size() < 4 || gbk.size() % 2 != 0) return false;
    for (std::size_t pos = 0; pos < gbk.size(); pos += 2) {
        if (gbkCharLength(gbk, pos) != 2) return false;
    }
    return true;
}

Syllable firstReading(std::string_view ch) { return {std::string(pinyinOfChar(ch)), toneOfChar(ch)}; }

}  // namespace

std::optional<std::vector<Syllable>> listedSurnameReading(std::string_view surnameGbk) {
    const auto& table = surnameTable();
    if (auto found = table.find(surnameGbk); found != table.end()) return found->second;
    return std::nullopt;
}

int surnameLength(std::string_view fullNameGbk) {
    if (!isTwoByteText(fullNameGbk)) return 0;
    const std::size_t characters = fullNameGbk.size() / 2;
    if (characters == 4) return 2;
    if (characters >= 3 &&
        (isCompoundSurname(fullNameGbk.substr(0, 4)) || listedSurnameReading(fullNameGbk.substr(0, 4))))
        return 2;
    return 1;
}

std::vector<Syllable> fullNameReadings(std::string_view fullNameGbk) {
    const int surnameChars = surnameLength(fullNameGbk);
    if (surnameChars == 0) return {};
    std::vector<Syllable> readings;
    const std::string_view surname = fullNameGbk.substr(0, surnameChars * 2);
    if (auto whole = listedSurnameReading(surname)) {
        readings = *whole;
    } else {
        for (std::size_t pos = 0; pos < surname.size(); pos += 2) {
            const std::string_view ch = surname.substr(pos, 2);
            auto listed = listedSurnameReading(ch);
            readings.push_back(listed ? listed->front() : firstReading(ch));
        }
    }
    for (std::size_t pos = surname.size(); pos < fullNameGbk.size(); pos += 2)
        readings.push_back(firstReading(fullNameGbk.substr(pos, 2)));
    return readings;
}

std::string fullNamePinyinLine(std::string_view fullNameGbk, bool withBlank) {
    const std::vector<Syllable> readings = fullNameReadings(fullNameGbk);
    if (readings.empty()) return pinyinLine(fullNameGbk, withBlank);
    std::string line;
    for (const Syllable& syllable : readings) {
        line += syllable.plain;
        if (withBlank) line += ' ';
    }
    return line;
}

}  // namespace nwb
