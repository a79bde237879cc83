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

using ReadingTable = std::map<std::string, std::vector<Syllable>, std::less<>>;

// Reads the lines "characters<TAB>syllable syllable[<TAB>why]"; lines that do not fit (a note, a
// count of syllables that differs from the characters) are skipped, and a test checks that none
// does.
ReadingTable loadReadingTable(std::string_view tsv) {
    ReadingTable table;
    std::istringstream in{std::string(tsv)};
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string characters = utf8ToGbkLossy(line.substr(0, tab));
        const std::size_t why = line.find('\t', tab + 1);
        std::istringstream syllables(line.substr(tab + 1, why == std::string::npos ? why : why - tab - 1));
        std::vector<Syllable> reading;
        for (std::string word; syllables >> word;) {
            if (auto syllable = readMarkedSyllable(word)) reading.push_back(*syllable);
        }
        if (!reading.empty() && reading.size() * 2 == characters.size())
            table[characters] = std::move(reading);
    }
    return table;
}

const ReadingTable& surnameTable() {
    static const ReadingTable table = loadReadingTable(surnameReadingsTsv());
    return table;
}

const ReadingTable& givenNameTable() {
    static const ReadingTable table = loadReadingTable(nameReadingsTsv());
    return table;
}

bool isTwoByteText(std::string_view gbk) {
    if (gbk.size() < 4 || gbk.size() % 2 != 0) return false;
    for (std::size_t pos = 0; pos < gbk.size(); pos += 2) {
        if (gbkCharLength(gbk, pos) != 2) return false;
    }
    return true;
}

// The readings joined by one blank, each with its tone mark or plain; empty readings left out.
std::string joinedReadings(const std::vector<Syllable>& readings, bool marked) {
    std::string text;
    for (const Syllable& syllable : readings) {
        if (syllable.plain.empty()) continue;
        if (!text.empty()) text += ' ';
        text += marked ? markedPinyin(syllable.plain, syllable.tone) : syllable.plain;
    }
    return text;
}

Syllable firstReading(std::string_view ch) { return {std::string(pinyinOfChar(ch)), toneOfChar(ch)}; }

}  // namespace

std::optional<std::vector<Syllable>> listedSurnameReading(std::string_view surnameGbk) {
    const auto& table = surnameTable();
    if (auto found = table.find(surnameGbk); found != table.end()) return found->second;
    return std::nullopt;
}

std::optional<Syllable> listedGivenNameReading(std::string_view chGbk) {
    const auto& table = givenNameTable();
    if (auto found = table.find(chGbk); found != table.end()) return found->second.front();
    return std::nullopt;
}

Syllable givenNameReading(std::string_view chGbk) {
    if (auto listed = listedGivenNameReading(chGbk)) return *listed;
    return firstReading(chGbk);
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
    return fullNameReadings(fullNameGbk, 0);
}

std::vector<Syllable> fullNameReadings(std::string_view fullNameGbk, int surnameChars) {
    const int found = surnameLength(fullNameGbk);
    if (found == 0) return {};
    const std::size_t characters = fullNameGbk.size() / 2;
    if (surnameChars < 1 || surnameChars > 2 || static_cast<std::size_t>(surnameChars) >= characters)
        surnameChars = found;
    std::vector<Syllable> readings;
    const std::string_view surname = fullNameGbk.substr(0, static_cast<std::size_t>(surnameChars) * 2);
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
        readings.push_back(givenNameReading(fullNameGbk.substr(pos, 2)));
    return readings;
}

std::string markedPinyinText(const std::vector<Syllable>& readings) { return joinedReadings(readings, true); }

std::string plainPinyinText(const std::vector<Syllable>& readings) { return joinedReadings(readings, false); }

std::string fullNameMarkedPinyin(std::string_view fullNameGbk, int surnameChars) {
    std::vector<Syllable> readings = fullNameReadings(fullNameGbk, surnameChars);
    if (readings.empty()) {
        for (std::string_view ch : splitGbkChars(fullNameGbk))
            if (ch.size() == 2) readings.push_back(firstReading(ch));
    }
    return markedPinyinText(readings);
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
