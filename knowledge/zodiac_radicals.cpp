// The zodiac-radical tables, read once from the compiled-in files.
#include "knowledge/zodiac_radicals.h"

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "knowledge/data_file.h"
#include "knowledge/embedded_tables.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

struct Tables {
    std::array<ZodiacRadicalRow, 12> rows;
    // For each animal: radical number -> (fit, component).
    std::array<std::map<int, std::pair<ZodiacFit, std::string>>, 12> byRadical;
    std::unordered_map<char32_t, int> radicalOfChar;  // code point -> Kangxi radical number
};

Tables load() {
    Tables t;
    std::map<std::string, std::vector<int>, std::less<>> numbers;  // component (UTF-8) -> radicals
    for (const DataRow& record : dataRows(radicalNumbersTsv())) {
        const auto& row = record.fields;
        if (row.size() < 2) continue;
        for (std::string_view n : splitList(row[1], " "))
            numbers[std::string(row[0])].push_back(std::stoi(std::string(n)));
    }
    static constexpr std::string_view kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                    "马", "羊", "猴", "鸡", "狗", "猪"};
    for (const DataRow& record : dataRows(zodiacRadicalsTsv())) {
        const auto& row = record.fields;
        if (row.size() < 3) continue;
        for (int a = 0; a < 12; ++a) {
            if (row[0] != kAnimals[a]) continue;
            t.rows[a] = {std::string(row[0]), std::string(row[1]), std::string(row[2])};
            for (auto [column, fit] : {std::pair{1, ZodiacFit::Suits}, std::pair{2, ZodiacFit::Clashes}}) {
                for (std::string_view component : splitList(row[column], "、")) {
                    const auto found = numbers.find(component);
                    if (found == numbers.end()) continue;
                    for (int radical : found->second)
                        t.byRadical[a].try_emplace(radical, fit, std::string(component));
                }
            }
        }
    }
    for (const DataRow& record : dataRows(charRadicalsTsv())) {
        const auto& row = record.fields;
        if (row.size() < 2) continue;
        const std::string ch = std::string(row[0]);
        if (codePointOf(ch) != 0) t.radicalOfChar.emplace(codePointOf(ch), std::stoi(std::string(row[1])));
    }
    return t;
}

const Tables& tables() {
    static const Tables t = load();
    return t;
}

}  // namespace

const ZodiacRadicalRow* zodiacRadicalRow(int animal) {
    if (animal < 0 || animal >= 12) return nullptr;
    const ZodiacRadicalRow& row = tables().rows[static_cast<std::size_t>(animal)];
    return row.animal.empty() ? nullptr : &row;
}

ZodiacCharFit zodiacFitOfChar(std::string_view ch, int animal) {
    if (animal < 0 || animal >= 12) return {};
    const Tables& t = tables();
    const auto radical = t.radicalOfChar.find(codePointOf(ch));
    if (radical == t.radicalOfChar.end()) return {};
    const auto& byRadical = t.byRadical[static_cast<std::size_t>(animal)];
    const auto found = byRadical.find(radical->second);
    if (found == byRadical.end()) return {};
    return {found->second.first, found->second.second};
}

const std::string& zodiacCustomNote() { return "（生肖用字是民间习俗，并无科学依据，仅供参考）"_text; }

}  // namespace nwb
