// Reading the English-name tables.
#include "generation/english_names.h"

#include "generation/english_name_files.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {

Result<std::vector<EnglishName>> parseEnglishNames(std::string_view tsv) {
    std::vector<EnglishName> entries;
    // A Latin name may start with any letter: no line is a note.
    for (const DataRow& row : dataRows(tsv, {.header = true, .comments = false})) {
        std::vector<std::string> fields(row.fields.begin(), row.fields.end());
        const std::string where = "English name table line " + std::to_string(row.lineNumber);
        if (fields.size() != 4)
            return Error{where + ": " + std::to_string(fields.size()) + " fields, expected 4"};
        for (std::string& field : fields) {
            auto checked = checkedUtf8(field);
            if (!checked) return Error{where + ": " + checked.error()};
            field = std::move(checked).value();
        }
        entries.push_back({fields[0], fields[1], fields[2], fields[3]});
    }
    return entries;
}

namespace {

// A test checks both committed files, so they parse in every build that passed its tests.
std::vector<EnglishName> builtInTable(std::string_view file) {
    auto parsed = parseEnglishNames(file);
    return parsed ? std::move(parsed).value() : std::vector<EnglishName>{};
}

}  // namespace

const std::vector<EnglishName>& englishNames(Gender gender) {
    static const std::vector<EnglishName> boys = builtInTable(englishBoysFile());
    static const std::vector<EnglishName> girls = builtInTable(englishGirlsFile());
    return gender == Gender::Male ? boys : girls;
}

}  // namespace nwb
