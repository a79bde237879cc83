// Reading the English-name tables.
#include "generation/english_names.h"

#include "generation/english_name_files.h"
#include "knowledge/gbk_text.h"

namespace nwb {

Result<std::vector<std::string>> parseEnglishNames(std::string_view tsv) {
    std::vector<std::string> entries;
    int line = 0;
    while (!tsv.empty()) {
        const std::size_t end = tsv.find('\n');
        std::string_view text = tsv.substr(0, end);
        tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (++line == 1 || text.empty()) continue;  // the header
        std::string joined;
        int fields = 1;
        for (char c : text) {
            if (c == '\t') {
                ++fields;
            } else {
                joined += c;
            }
        }
        const std::string where = "English name table line " + std::to_string(line);
        if (fields != 4) return Error{where + ": " + std::to_string(fields) + " fields, expected 4"};
        auto gbk = utf8ToGbk(joined);
        if (!gbk) return Error{where + ": " + gbk.error()};
        entries.push_back(std::move(gbk).value());
    }
    return entries;
}

namespace {

// A test checks both committed files, so they parse in every build that passed its tests.
std::vector<std::string> builtInTable(std::string_view file) {
    auto parsed = parseEnglishNames(file);
    return parsed ? std::move(parsed).value() : std::vector<std::string>{};
}

}  // namespace

const std::vector<std::string>& englishNames(Gender gender) {
    static const std::vector<std::string> boys = builtInTable(englishBoysFile());
    static const std::vector<std::string> girls = builtInTable(englishGirlsFile());
    return gender == Gender::Male ? boys : girls;
}

}  // namespace nwb
