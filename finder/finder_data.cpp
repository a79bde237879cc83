// The common-character set and the default character sets.
#include "finder/finder_data.h"

#include <unordered_set>

#include "finder/finder_files.h"
#include "knowledge/char_meanings.h"
#include "knowledge/gbk_text.h"

namespace nwb {

std::string charactersOfLines(std::string_view utf8Lines) {
    std::string run;
    std::unordered_set<unsigned> seen;
    while (!utf8Lines.empty()) {
        std::size_t end = utf8Lines.find('\n');
        std::string_view line = utf8Lines.substr(0, end);
        utf8Lines.remove_prefix(end == std::string_view::npos ? utf8Lines.size() : end + 1);
        if (line.starts_with('#')) continue;
        const std::string gbk = utf8ToGbkLossy(line);
        for (std::size_t at = 0; at < gbk.size();) {
            const std::size_t length = gbkCharLength(gbk, at);
            if (length == 2 && seen.insert(gbkCode(std::string_view(gbk).substr(at, 2))).second)
                run.append(gbk, at, 2);
            at += length;
        }
    }
    return run;
}

CommonChars::CommonChars(std::string_view utf8Lines) {
    const std::string run = charactersOfLines(utf8Lines);
    for (std::size_t at = 0; at + 1 < run.size(); at += 2) {
        m_codes.set(gbkCode(std::string_view(run).substr(at, 2)));
    }
    m_size = run.size() / 2;
}

const CommonChars& CommonChars::firstLevel() {
    static const CommonChars set(commonCharsFile());
    return set;
}

const std::string& meaningfulCommonChars() {
    static const std::string chars = [] {
        const std::string all = charactersOfLines(commonCharsFile());
        std::string kept;
        for (std::size_t at = 0; at + 1 < all.size(); at += 2) {
            const std::string_view ch = std::string_view(all).substr(at, 2);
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
