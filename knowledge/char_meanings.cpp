// The meanings table, read once from the compiled-in file into a map by GBK code.
#include "knowledge/char_meanings.h"

#include <unordered_map>
#include <utility>

#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

std::unordered_map<unsigned, CharMeaning> loadMeanings() {
    std::unordered_map<unsigned, CharMeaning> table;
    std::string_view file = charMeaningsTsv();
    bool header = true;
    while (!file.empty()) {
        const std::size_t end = file.find('\n');
        std::string_view line = file.substr(0, end);
        file = end == std::string_view::npos ? std::string_view() : file.substr(end + 1);
        if (std::exchange(header, false) || line.empty()) continue;
        std::string_view fields[4];
        for (int i = 0; i < 3; ++i) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos) break;
            fields[i] = line.substr(0, tab);
            line.remove_prefix(tab + 1);
        }
        fields[3] = line;
        const std::string ch = utf8ToGbkLossy(fields[0]);
        const auto feel = genderFeelFromText(fields[1]);
        // A test checks every row; a row that does not read is left out rather than guessed.
        if (ch.size() != 2 || !feel || fields[3].empty()) continue;
        CharMeaning meaning{*feel, MeaningQuality::Plain, utf8ToGbkLossy(fields[3])};
        if (fields[2] == "宜")
            meaning.quality = MeaningQuality::Good;
        else if (fields[2] == "忌")
            meaning.quality = MeaningQuality::Poor;
        else if (fields[2] != "平")
            continue;
        table.emplace(gbkCode(ch), std::move(meaning));
    }
    return table;
}

}  // namespace

const CharMeaning* charMeaning(std::string_view chGbk) {
    static const std::unordered_map<unsigned, CharMeaning> table = loadMeanings();
    if (chGbk.size() != 2) return nullptr;
    const auto found = table.find(gbkCode(chGbk));
    return found == table.end() ? nullptr : &found->second;
}

const std::string& genderFeelText(GenderFeel feel) {
    switch (feel) {
        case GenderFeel::Boy:
            return "男"_gbk;
        case GenderFeel::Girl:
            return "女"_gbk;
        case GenderFeel::Either:
            break;
    }
    return "通"_gbk;
}

const std::string& meaningQualityText(MeaningQuality quality) {
    switch (quality) {
        case MeaningQuality::Good:
            return "宜"_gbk;
        case MeaningQuality::Poor:
            return "忌"_gbk;
        case MeaningQuality::Plain:
            break;
    }
    return "平"_gbk;
}

std::optional<GenderFeel> genderFeelFromText(std::string_view utf8) {
    if (utf8 == "男") return GenderFeel::Boy;
    if (utf8 == "女") return GenderFeel::Girl;
    if (utf8 == "通") return GenderFeel::Either;
    return std::nullopt;
}

}  // namespace nwb
