// The meanings table, read once from the compiled-in file into a map by code point.
#include "knowledge/char_meanings.h"

#include <unordered_map>
#include <utility>

#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

std::unordered_map<char32_t, CharMeaning> loadMeanings() {
    std::unordered_map<char32_t, CharMeaning> table;
    for (const DataRow& row : dataRows(charMeaningsTsv())) {
        const auto& fields = row.fields;
        // A test checks every row; a row that does not read is left out rather than guessed.
        if (fields.size() != 4) continue;
        const std::string_view ch = fields[0];
        const auto feel = genderFeelFromText(fields[1]);
        if (codePointOf(ch) == 0 || !feel || fields[3].empty()) continue;
        CharMeaning meaning{*feel, MeaningQuality::Plain, std::string(fields[3])};
        if (fields[2] == "宜")
            meaning.quality = MeaningQuality::Good;
        else if (fields[2] == "忌")
            meaning.quality = MeaningQuality::Poor;
        else if (fields[2] != "平")
            continue;
        table.emplace(codePointOf(ch), std::move(meaning));
    }
    return table;
}

}  // namespace

const CharMeaning* charMeaning(std::string_view ch) {
    static const std::unordered_map<char32_t, CharMeaning> table = loadMeanings();
    const auto found = table.find(codePointOf(ch));
    return found == table.end() ? nullptr : &found->second;
}

const std::string& genderFeelText(GenderFeel feel) {
    switch (feel) {
        case GenderFeel::Boy:
            return "男"_text;
        case GenderFeel::Girl:
            return "女"_text;
        case GenderFeel::Either:
            break;
    }
    return "通"_text;
}

const std::string& meaningQualityText(MeaningQuality quality) {
    switch (quality) {
        case MeaningQuality::Good:
            return "宜"_text;
        case MeaningQuality::Poor:
            return "忌"_text;
        case MeaningQuality::Plain:
            break;
    }
    return "平"_text;
}

std::optional<GenderFeel> genderFeelFromText(std::string_view utf8) {
    if (utf8 == "男") return GenderFeel::Boy;
    if (utf8 == "女") return GenderFeel::Girl;
    if (utf8 == "通") return GenderFeel::Either;
    return std::nullopt;
}

}  // namespace nwb
