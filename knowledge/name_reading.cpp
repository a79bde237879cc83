// Readings of full names: the surname table, loaded once from the compiled-in data file.
#include "knowledge/name_reading.h"

#include <map>

#include "knowledge/char_tables.h"
#include "knowledge/compound_surnames.h"
#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

using ReadingTable = std::map<std::string, std::vector<Syllable>, std::less<>>;

// Reads the lines "characters<TAB>syllable syllable[<TAB>why]"; lines that do not fit (a note, a
// count of syllables that differs from the characters) are skipped, and a test checks that none
// does.
ReadingTable loadReadingTable(std::string_view tsv) {
    ReadingTable table;
    for (const DataRow& row : dataRows(tsv, {.header = false})) {
        if (row.fields.size() < 2) continue;
        const std::string_view characters = row.fields[0];
        std::vector<Syllable> reading;
        for (std::string_view word : splitList(row.fields[1], " ")) {
            if (auto syllable = readMarkedSyllable(word)) reading.push_back(*syllable);
        }
        if (!reading.empty() && reading.size() == charCount(characters))
            table.emplace(characters, std::move(reading));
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

std::optional<std::vector<Syllable>> listedSurnameReading(std::string_view surname) {
    const auto& table = surnameTable();
    if (auto found = table.find(surname); found != table.end()) return found->second;
    return std::nullopt;
}

std::optional<Syllable> listedGivenNameReading(std::string_view ch) {
    const auto& table = givenNameTable();
    if (auto found = table.find(ch); found != table.end()) return found->second.front();
    return std::nullopt;
}

Syllable givenNameReading(std::string_view ch) {
    if (auto listed = listedGivenNameReading(ch)) return *listed;
    return firstReading(ch);
}

int surnameLength(std::string_view fullName) {
    // One pass: every scored name comes through here.
    std::size_t characters = 0, firstTwoEnd = 0;
    for (std::size_t pos = 0; pos < fullName.size();) {
        if (charSlot(nextCodePoint(fullName, pos)) < 0) return 0;
        if (++characters == 2) firstTwoEnd = pos;
    }
    if (characters < 2) return 0;
    if (characters == 4) return 2;
    const std::string_view firstTwo = fullName.substr(0, firstTwoEnd);
    if (characters >= 3 && (isCompoundSurname(firstTwo) || surnameTable().contains(firstTwo))) return 2;
    return 1;
}

std::vector<Syllable> fullNameReadings(std::string_view fullName) { return fullNameReadings(fullName, 0); }

std::vector<Syllable> fullNameReadings(std::string_view fullName, int surnameChars) {
    const int found = surnameLength(fullName);
    if (found == 0) return {};
    const std::size_t characters = charCount(fullName);
    if (surnameChars < 1 || surnameChars > 2 || static_cast<std::size_t>(surnameChars) >= characters)
        surnameChars = found;
    std::vector<Syllable> readings;
    const std::string_view surname = leadingChars(fullName, static_cast<std::size_t>(surnameChars));
    if (auto whole = listedSurnameReading(surname)) {
        readings = *whole;
    } else {
        for (std::string_view ch : splitChars(surname)) {
            auto listed = listedSurnameReading(ch);
            readings.push_back(listed ? listed->front() : firstReading(ch));
        }
    }
    for (std::string_view ch : splitChars(fullName.substr(surname.size())))
        readings.push_back(givenNameReading(ch));
    return readings;
}

std::string markedPinyinText(const std::vector<Syllable>& readings) { return joinedReadings(readings, true); }

std::string plainPinyinText(const std::vector<Syllable>& readings) { return joinedReadings(readings, false); }

std::string fullNameMarkedPinyin(std::string_view fullName, int surnameChars) {
    std::vector<Syllable> readings = fullNameReadings(fullName, surnameChars);
    if (readings.empty()) {
        for (std::string_view ch : splitChars(fullName))
            if (isHanzi(ch)) readings.push_back(firstReading(ch));
    }
    return markedPinyinText(readings);
}

std::string fullNamePinyinLine(std::string_view fullName, bool withBlank) {
    const std::vector<Syllable> readings = fullNameReadings(fullName);
    if (readings.empty()) return pinyinLine(fullName, withBlank);
    std::string line;
    for (const Syllable& syllable : readings) {
        line += syllable.plain;
        if (withBlank) line += ' ';
    }
    return line;
}

}  // namespace nwb
