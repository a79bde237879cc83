// The built-in pairing answers.
#include "funtools/pairings.h"

#include <algorithm>
#include <array>

#include "birthchart/zodiac.h"
#include "funtools/funtools_files.h"
#include "funtools/table_rows.h"
#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

const std::string kCrLf = "\r\n";

int indexOf(const std::vector<std::string>& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

const std::vector<std::string>& animalItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> gbk;
        for (std::string_view animal : kZodiacAnimals) gbk.push_back(utf8ToGbkLossy(animal));
        return gbk;
    }();
    return items;
}

// The row of a table whose first field is `key`; null when none is.
const TableRow* rowOf(const std::vector<TableRow>& rows, std::string_view key) {
    for (const TableRow& row : rows)
        if (row[0] == key) return &row;
    return nullptr;
}

bool isPair(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

int groupOf(int branch, const std::array<std::array<int, 3>, 4>& groups) {
    for (int g = 0; g < 4; ++g)
        if (std::find(groups[g].begin(), groups[g].end(), branch) != groups[g].end()) return g;
    return -1;
}

std::string relationName(BranchRelation relation) {
    switch (relation) {
        case BranchRelation::SixHarmony:
            return "六合"_gbk;
        case BranchRelation::ThreeHarmony:
            return "三合"_gbk;
        case BranchRelation::Clash:
            return "六冲"_gbk;
        case BranchRelation::Harm:
            return "六害"_gbk;
        case BranchRelation::Punishment:
            return "相刑"_gbk;
        case BranchRelation::SelfPunishment:
            return "自刑"_gbk;
    }
    return {};
}

}  // namespace

const std::string& builtInMark() { return "（本机推算）"_gbk; }

std::vector<BranchRelation> branchRelations(int a, int b) {
    // 子0 丑1 寅2 卯3 辰4 巳5 午6 未7 申8 酉9 戌10 亥11
    static constexpr std::array<std::array<int, 2>, 6> kSixHarmony = {
        {{0, 1}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}}};
    static constexpr std::array<std::array<int, 3>, 4> kThreeHarmony = {
        {{8, 0, 4}, {11, 3, 7}, {2, 6, 10}, {5, 9, 1}}};
    static constexpr std::array<std::array<int, 2>, 6> kHarm = {
        {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {8, 11}, {9, 10}}};
    static constexpr std::array<std::array<int, 3>, 2> kPunishGroups = {{{2, 5, 8}, {1, 10, 7}}};
    static constexpr std::array<int, 4> kSelfPunish = {4, 6, 9, 11};
    std::vector<BranchRelation> relations;
    if (a < 0 || a > 11 || b < 0 || b > 11) return relations;
    for (const auto& pair : kSixHarmony)
        if (isPair(a, b, pair[0], pair[1])) relations.push_back(BranchRelation::SixHarmony);
    if (a != b && groupOf(a, kThreeHarmony) == groupOf(b, kThreeHarmony))
        relations.push_back(BranchRelation::ThreeHarmony);
    if ((a + 6) % 12 == b) relations.push_back(BranchRelation::Clash);
    for (const auto& pair : kHarm)
        if (isPair(a, b, pair[0], pair[1])) relations.push_back(BranchRelation::Harm);
    bool punished = isPair(a, b, 0, 3);
    for (const auto& group : kPunishGroups)
        if (a != b && std::find(group.begin(), group.end(), a) != group.end() &&
            std::find(group.begin(), group.end(), b) != group.end())
            punished = true;
    if (punished) relations.push_back(BranchRelation::Punishment);
    if (a == b && std::find(kSelfPunish.begin(), kSelfPunish.end(), a) != kSelfPunish.end())
        relations.push_back(BranchRelation::SelfPunishment);
    return relations;
}

Result<std::string> pairZodiac(std::string_view mine, std::string_view other) {
    const int a = indexOf(animalItems(), mine);
    const int b = indexOf(animalItems(), other);
    if (a < 0 || b < 0) return Error{"属相须是鼠、牛、虎、兔、龙、蛇、马、羊、猴、鸡、狗、猪之一"};
    static const std::vector<TableRow> texts = tableRows(zodiacRelationsTsv(), 3);
    std::vector<std::string> names;
    for (BranchRelation relation : branchRelations(a, b)) names.push_back(relationName(relation));
    if (names.empty()) names.push_back(a == b ? "比和"_gbk : "平和"_gbk);
    std::string joined;
    std::string paragraphs;
    for (const std::string& name : names) {
        const TableRow* row = rowOf(texts, name);
        if (!row) continue;
        joined += (joined.empty() ? "" : "、"_gbk) + name;
        paragraphs += kCrLf + name + "（"_gbk + (*row)[1] + "）："_gbk + (*row)[2] + kCrLf;
    }
    return animalItems()[a] + "与"_gbk + animalItems()[b] + "："_gbk + joined + builtInMark() + kCrLf +
           paragraphs;
}

const std::vector<std::string>& bloodTypeItems() {
    static const std::vector<std::string> items = {"AB", "A", "B", "O"};
    return items;
}

Result<std::string> pairBloodTypes(std::string_view mine, std::string_view other) {
    const int a = indexOf(bloodTypeItems(), mine);
    const int b = indexOf(bloodTypeItems(), other);
    if (a < 0 || b < 0) return Error{"血型须是 A、B、O、AB 之一"};
    static const std::vector<TableRow> rows = tableRows(bloodPairsTsv(), 3);
    const std::string forward = std::string(mine) + "-" + std::string(other);
    const std::string backward = std::string(other) + "-" + std::string(mine);
    const TableRow* row = rowOf(rows, forward);
    if (!row) row = rowOf(rows, backward);
    if (!row) return Error{"血型配对表缺少 " + forward + " 一行"};
    return "配对血型："_gbk + std::string(mine) + "型与"_gbk + std::string(other) + "型"_gbk + builtInMark() +
           kCrLf + kCrLf + "配对指数："_gbk + (*row)[1] + kCrLf + kCrLf + (*row)[2];
}

const std::vector<std::string>& constellationItems() {
    static const std::vector<std::string> items = {"白羊座"_gbk, "金牛座"_gbk, "双子座"_gbk, "巨蟹座"_gbk,
                                                   "狮子座"_gbk, "处女座"_gbk, "天秤座"_gbk, "天蝎座"_gbk,
                                                   "射手座"_gbk, "摩羯座"_gbk, "水瓶座"_gbk, "双鱼座"_gbk};
    return items;
}

Result<StarPairing> pairConstellations(std::string_view mine, std::string_view other) {
    const int a = indexOf(constellationItems(), mine);
    const int b = indexOf(constellationItems(), other);
    if (a < 0 || b < 0) return Error{"星座须是白羊座到双鱼座的十二星座之一"};
    static const std::array<std::string, 4> kElements = {"火象"_gbk, "土象"_gbk, "风象"_gbk, "水象"_gbk};
    static const std::vector<TableRow> aspects = tableRows(starAspectsTsv(), 4);
    const int apart = std::min((a - b + 12) % 12, (b - a + 12) % 12);
    const TableRow* row = rowOf(aspects, std::to_string(apart));
    if (!row) return Error{"星座相位表缺少相隔 " + std::to_string(apart) + " 宫的一行"};
    StarPairing pairing;
    pairing.result = "星座配对结果："_gbk + constellationItems()[a] + "与"_gbk + constellationItems()[b] +
                     " " + (*row)[1] + " " + (*row)[2] + "分"_gbk + builtInMark();
    const std::string& elementA = kElements[a % 4];
    const std::string& elementB = kElements[b % 4];
    pairing.summary = constellationItems()[a] + "属"_gbk + elementA + "，"_gbk + constellationItems()[b] +
                      "属"_gbk + elementB + "，"_gbk +
                      (elementA == elementB ? "同一元素，气质相通。"_gbk
                       : a % 2 == b % 2  // 火 and 风 sit on even signs, 土 and 水 on odd ones
                           ? "火与风、土与水相互助长。"_gbk
                           : "元素不同，各有所长。"_gbk);
    pairing.text = (*row)[3];
    return pairing;
}

}  // namespace nwb
