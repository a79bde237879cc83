// The common-character set and the default character sets.
#include "finder/finder_data.h"

#include <unordered_set>

#include "finder/finder_files.h"
#include "knowledge/char_meanings.h"
#include "knowledge/char_tables.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {

std::string charactersOfLines(std::string_view utf8Lines) {
    std::string run;
    std::unordered_set<char32_t> seen;
    for (std::string_view line : dataLines(utf8Lines)) {
        for (std::size_t pos = 0; pos < line.size();) {
            const std::size_t at = pos;
            const char32_t codePoint = nextCodePoint(line, pos);
            // Blanks, letters and broken bytes are no characters of a set.
            if (codePoint < 0x80 || codePoint == kReplacementChar) continue;
            if (seen.insert(codePoint).second) run.append(line.substr(at, pos - at));
        }
    }
    return run;
}

CommonChars::CommonChars(std::string_view utf8Lines) : m_slots(charSlotCount()) {
    const std::string run = charactersOfLines(utf8Lines);
    for (std::size_t pos = 0; pos < run.size();) {
        const int slot = charSlot(nextCodePoint(run, pos));
        if (slot < 0 || m_slots[static_cast<std::size_t>(slot)]) continue;
        m_slots[static_cast<std::size_t>(slot)] = true;
        ++m_size;
    }
}

bool CommonChars::contains(char32_t codePoint) const {
    const int slot = charSlot(codePoint);
    return slot >= 0 && m_slots[static_cast<std::size_t>(slot)];
}

const CommonChars& CommonChars::firstLevel() {
    static const CommonChars set(commonCharsFile());
    return set;
}

const std::string& meaningfulCommonChars() {
    static const std::string chars = [] {
        const std::string all = charactersOfLines(commonCharsFile());
        std::string kept;
        for (std::string_view ch : splitChars(all)) {
            const CharMeaning* meaning = charMeaning(ch);
            if (meaning && meaning->quality != MeaningQuality::Poor) kept += ch;
        }
        return kept;
    }();
    return chars;
}

const std::string& defaultFinderChars(Gender gender) {
    static const std::string boys = [] {
        std::string reviewed = charactersOfLines(defaultBoysFile());
        return reviewed.empty() ? CharacterPools::builtIn().male : reviewed;
    }();
    static const std::string girls = [] {
        std::string reviewed = charactersOfLines(defaultGirlsFile());
        return reviewed.empty() ? CharacterPools::builtIn().female : reviewed;
    }();
    return gender == Gender::Male ? boys : girls;
}

}  // namespace nwb
