// The zodiac-radical tables, read once from the compiled-in files.
#include "knowledge/zodiac_radicals.h"

#include <array>
#include <map>
#include <unordered_map>
#include <vector>

#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

std::vector<std::vector<std::string_view>> rowsOf(std::string_view tsv) {
    std::vector<std::vector<std::string_view>> rows;
    bool header = true;
    while (!tsv.empty()) {
        const std::size_t end = tsv.find('\n');
        std::string_view line = tsv.substr(0, end);
        tsv = end == std::string_view::npos ? std::string_view() : tsv.substr(end + 1);
        if (line.empty() || line.front() == '#' || std::exchange(header, false)) continue;
        std::vector<std::string_view> fields;
        for (std::size_t tab; (tab = line.find('\t')) != std::string_view::npos; line.remove_prefix(tab + 1))
            fields.push_back(line.substr(0, tab));
        fields.push_back(line);
        rows.push_back(std::move(fields));
    }
    return rows;
}

std::vector<std::string_view> splitList(std::string_view list, std::string_view separator) {
    std::vector<std::string_view> items;
    for (std::size_t at; (at = list.find(separator)) != std::string_view::npos;
         list.remove_prefix(at + separator.size()))
        items.push_back(list.substr(0, at));
    if (!list.empty()) items.push_back(list);
    return items;
}

struct Tables {
    std::array<ZodiacRadicalRow, 12> rows;
    // For each animal: radical number -> (fit, component).
    std::array<std::map<int, std::pair<ZodiacFit, std::string>>, 12> byRadical;
    std::unordered_map<unsigned, int> radicalOfChar;  // GBK code -> Kangxi radical number
};

Tables load() {
    Tables t;
    std::map<std::string, std::vector<int>, std::less<>> numbers;  // component (UTF-8) -> radicals
    for (const auto& row : rowsOf(radicalNumbersTsv())) {
        if (row.size() < 2) continue;
        for (std::string_view n : splitList(row[1], " "))
            numbers[std::string(row[0])].push_back(std::stoi(std::string(n)));
    }
    static constexpr std::string_view kAnimals[] = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                    "马", "羊", "猴", "鸡", "狗", "猪"};
    for (const auto& row : rowsOf(zodiacRadicalsTsv())) {
        if (row.size() < 3) continue;
        for (int a = 0; a < 12; ++a) {
            if (row[0] != kAnimals[a]) continue;
            t.rows[a] = {utf8ToGbkLossy(row[0]), utf8ToGbkLossy(row[1]), utf8ToGbkLossy(row[2])};
            for (auto [column, fit] : {std::pair{1, ZodiacFit::Suits}, std::pair{2, ZodiacFit::Clashes}}) {
                for (std::string_view component : splitList(row[column], "、")) {
                    const auto found = numbers.find(component);
                    if (found == numbers.end()) continue;
                    for (int radical : found->second)
                        t.byRadical[a].try_emplace(radical, fit, utf8ToGbkLossy(component));
                }
            }
        }
    }
    for (const auto& row : rowsOf(charRadicalsTsv())) {
        if (row.size() < 2) continue;
        const std::string ch = utf8ToGbkLossy(row[0]);
        if (ch.size() == 2) t.radicalOfChar.emplace(gbkCode(ch), std::stoi(std::string(row[1])));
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

ZodiacCharFit zodiacFitOfChar(std::string_view chGbk, int animal) {
    if (animal < 0 || animal >= 12 || chGbk.size() != 2) return {};
    const Tables& t = tables();
    const auto radical = t.radicalOfChar.find(gbkCode(chGbk));
    if (radical == t.radicalOfChar.end()) return {};
    const auto& byRadical = t.byRadical[static_cast<std::size_t>(animal)];
    const auto found = byRadical.find(radical->second);
    if (found == byRadical.end()) return {};
    return {found->second.first, found->second.second};
}

const std::string& zodiacCustomNote() { return "（生肖用字是民间习俗，并无科学依据，仅供参考）"_gbk; }

}  // namespace nwb
