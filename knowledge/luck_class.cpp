// Luck classes of the numerology numbers: the five traditional lists and their lookups.
#include "knowledge/luck_class.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "knowledge/text.h"

namespace nwb {
namespace {

struct LuckList {
    LuckClass luck;
    const std::string& name;
    std::initializer_list<int> numbers;
};

// The traditional 81-number judgement as the program has always used it, in lookup order (a
// number in a later list would win; no number stands in two). 45 and 47 stand in none.
const std::array<LuckList, 5> kLuckLists = {{
    {LuckClass::Great, "大吉", {1,  3,  5,  11, 13, 15, 16, 18, 21, 23, 24, 25, 31, 32,
                                33, 35, 37, 39, 41, 48, 52, 55, 57, 61, 63, 65, 67, 81}},
    {LuckClass::Half, "半吉", {6, 17, 26, 27, 29, 30, 38, 49, 58, 71, 72, 75, 77}},
    {LuckClass::Good, "吉", {7, 8}},
    {LuckClass::Bad, "凶", {4,  9,  10, 12, 14, 19, 20, 22, 28, 36, 40, 42, 43, 44, 46, 50, 51,
                            53, 54, 56, 59, 60, 62, 64, 66, 68, 69, 70, 73, 74, 76, 78, 79, 80}},
    {LuckClass::Worst, "大凶", {2, 34}},
}};

constexpr int kLargestNumber = 81;

struct LuckTables {
    std::array<LuckClass, kLargestNumber + 1> byNumber{};
    std::array<std::string, 6> names;                          // name of each class, by enum value
    std::vector<std::pair<LuckClass, std::string>> listTexts;  // "01，03，…"
};

LuckTables buildTables() {
    LuckTables t;
    for (const LuckList& list : kLuckLists) {
        t.names[static_cast<int>(list.luck)] = list.name;
        std::string text;
        for (int number : list.numbers) {
            t.byNumber[number] = list.luck;
            if (!text.empty()) text += "，";
            text += (number < 10 ? "0" : "") + std::to_string(number);
        }
        t.listTexts.emplace_back(list.luck, std::move(text));
    }
    return t;
}

const LuckTables& tables() {
    static const LuckTables built = buildTables();
    return built;
}

// The leading decimal number of a text (blanks, sign and fraction allowed); 0 when there is none.
double leadingNumber(std::string_view text) {
    std::string copy(text);
    return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

const std::string& luckClassText(LuckClass luck) { return tables().names[static_cast<int>(luck)]; }

LuckClass luckClassCodeOf(std::string_view numberText) {
    std::string key(numberText);
    if (leadingNumber(numberText) <= 9 + 1e-7) key.insert(0, "0");
    LuckClass found = LuckClass::None;
    for (const auto& [luck, text] : tables().listTexts) {
        if (std::string_view(text).find(key) != std::string_view::npos) found = luck;
    }
    return found;
}

std::string luckClassOf(std::string_view numberText) { return luckClassText(luckClassCodeOf(numberText)); }

LuckClass luckClassOfNumber(int number) {
    if (number < 1 || number > kLargestNumber) return LuckClass::None;
    return tables().byNumber[number];
}

}  // namespace nwb
