// The built-in pairing answers.
#include "fortune/pairings.h"

#include <algorithm>
#include <array>

#include "birthchart/zodiac.h"
#include "fortune/fortune_files.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// Line break placed between the head line and the paragraphs of every built-in answer.
const std::string kCrLf = "\r\n";

// Linear search for the first equal item. Gives -1 when there is none, so with duplicates the
// earliest position wins.
int indexOf(const std::vector<std::string>& items, std::string_view text) {
    const auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// Built once on first use from kZodiacAnimals. An animal's position in this list is the branch
// index pairZodiac hands to branchRelations, so the two orders must agree.
const std::vector<std::string>& animalItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> animals;
        for (std::string_view animal : kZodiacAnimals) animals.emplace_back(animal);
        return animals;
    }();
    return items;
}

// The rows of a table with at least `fields` fields (the files are checked by the tests, so this
// only guards against a stray line).
std::vector<DataRow> rowsOf(std::string_view tsv, std::size_t fields) {
    // Each kept row is moved out of the freshly parsed list. Callers can then index fields up to
    // `fields` - 1 without a bounds check.
    std::vector<DataRow> rows;
    for (DataRow& row : dataRows(tsv))
        if (row.fields.size() >= fields) rows.push_back(std::move(row));
    return rows;
}

// The fields of the row whose first field is `key`; null when none is.
const std::vector<std::string_view>* rowOf(const std::vector<DataRow>& rows, std::string_view key) {
    // Returns a pointer into `rows`. It stays valid only as long as that vector does; the callers
    // keep theirs in function statics.
    for (const DataRow& row : rows)
        if (row.fields[0] == key) return &row.fields;
    return nullptr;
}

// Unordered match. (1, 0) and (0, 1) both match the pair {0, 1}.
bool isPair(int a, int b, int x, int y) { return (a == x && b == y) || (a == y && b == x); }

// Index of the first group holding `branch`, or -1. The four kThreeHarmony groups cover all twelve
// branches once each, so there it never gives -1 for 0..11.
int groupOf(int branch, const std::array<std::array<int, 3>, 4>& groups) {
    for (int g = 0; g < 4; ++g)
        if (std::find(groups[g].begin(), groups[g].end(), branch) != groups[g].end()) return g;
    return -1;
}

// These names appear in the answer and are also the first-field keys looked up in the zodiac
// relations table. Changing one needs the matching table row.
std::string relationName(BranchRelation relation) {
    switch (relation) {
        case BranchRelation::SixHarmony:
            return "六合";
        case BranchRelation::ThreeHarmony:
            return "三合";
        case BranchRelation::Clash:
            return "六冲";
        case BranchRelation::Harm:
            return "六害";
        case BranchRelation::Punishment:
            return "相刑";
        case BranchRelation::SelfPunishment:
            return "自刑";
    }
    // Reached only for a value outside the enum's cases; the empty name then matches no table row.
    return {};
}

}  // namespace

std::string builtInMark() { return "（本机推算）"; }

// The checks run in enum order, so the result keeps that order. One pair can hold several
// relations: 寅2 and 巳5 give Harm (pair {2, 5}) and Punishment (both in {2, 5, 8}).
std::vector<BranchRelation> branchRelations(int a, int b) {
    // 子0 丑1 寅2 卯3 辰4 巳5 午6 未7 申8 酉9 戌10 亥11
    static constexpr std::array<std::array<int, 2>, 6> kSixHarmony = {
        {{0, 1}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}}};
    // Together the four groups cover each branch exactly once; groupOf relies on that.
    static constexpr std::array<std::array<int, 3>, 4> kThreeHarmony = {
        {{8, 0, 4}, {11, 3, 7}, {2, 6, 10}, {5, 9, 1}}};
    static constexpr std::array<std::array<int, 2>, 6> kHarm = {
        {{0, 7}, {1, 6}, {2, 5}, {3, 4}, {8, 11}, {9, 10}}};
    static constexpr std::array<std::array<int, 3>, 2> kPunishGroups = {{{2, 5, 8}, {1, 10, 7}}};
    static constexpr std::array<int, 4> kSelfPunish = {4, 6, 9, 11};
    std::vector<BranchRelation> relations;
    // An index outside 0..11 gives no relations rather than reading past the tables.
    if (a < 0 || a > 11 || b < 0 || b > 11) return relations;
    for (const auto& pair : kSixHarmony)
        if (isPair(a, b, pair[0], pair[1])) relations.push_back(BranchRelation::SixHarmony);
    // a != b keeps a branch from forming three harmony with itself, since both sides would share
    // one group.
    if (a != b && groupOf(a, kThreeHarmony) == groupOf(b, kThreeHarmony))
        relations.push_back(BranchRelation::ThreeHarmony);
    // Symmetric because 6 + 6 = 12: 子0 and 午6 clash either way round, as (0 + 6) % 12 == 6 and (6
    // + 6) % 12 == 0.
    if ((a + 6) % 12 == b) relations.push_back(BranchRelation::Clash);
    for (const auto& pair : kHarm)
        if (isPair(a, b, pair[0], pair[1])) relations.push_back(BranchRelation::Harm);
    // 子卯 is the one punishment pair outside the two groups. The groups then add any two distinct
    // members of the same group.
    bool punished = isPair(a, b, 0, 3);
    for (const auto& group : kPunishGroups)
        if (a != b && std::find(group.begin(), group.end(), a) != group.end() &&
            std::find(group.begin(), group.end(), b) != group.end())
            punished = true;
    if (punished) relations.push_back(BranchRelation::Punishment);
    // Self punishment needs the same branch and that branch in the list. 子 with 子 gets no relation
    // at all.
    if (a == b && std::find(kSelfPunish.begin(), kSelfPunish.end(), a) != kSelfPunish.end())
        relations.push_back(BranchRelation::SelfPunishment);
    return relations;
}

Result<std::string> pairZodiac(std::string_view mine, std::string_view other) {
    const int a = indexOf(animalItems(), mine);
    const int b = indexOf(animalItems(), other);
    // Both texts must match an animal exactly; no trimming or partial match is tried.
    if (a < 0 || b < 0) return Error{"属相须是鼠、牛、虎、兔、龙、蛇、马、羊、猴、鸡、狗、猪之一"};
    // Parsed on the first call and kept; function-static initialisation runs once even when
    // several threads call at once.
    static const std::vector<DataRow> texts = rowsOf(zodiacRelationsTsv(), 3);
    std::vector<std::string> names;
    for (BranchRelation relation : branchRelations(a, b)) names.push_back(relationName(relation));
    // The fallback names also need rows in the table. 子 with 子 has no relation and reads 比和, 子
    // with 寅 reads 平和.
    if (names.empty()) names.push_back(a == b ? "比和" : "平和");
    std::string joined;
    std::string paragraphs;
    for (const std::string& name : names) {
        const auto* row = rowOf(texts, name);
        // A relation without a table row is left out of both the head list and the paragraphs.
        if (!row) continue;
        joined += (joined.empty() ? "" : "、") + name;
        // Each paragraph is preceded by a blank line: CR LF, the name, the second field in
        // full-width brackets, then the third field.
        paragraphs += kCrLf + name + "（" + std::string((*row)[1]) + "）：" + std::string((*row)[2]) + kCrLf;
    }
    // The head line uses the list's own spelling of the animals, then the joined names and the
    // built-in mark.
    return animalItems()[a] + "与" + animalItems()[b] + "：" + joined + builtInMark() + kCrLf + paragraphs;
}

const std::vector<std::string>& bloodTypeItems() {
    static const std::vector<std::string> items = {"AB", "A", "B", "O"};
    return items;
}

Result<std::string> pairBloodTypes(std::string_view mine, std::string_view other) {
    const int a = indexOf(bloodTypeItems(), mine);
    const int b = indexOf(bloodTypeItems(), other);
    if (a < 0 || b < 0) return Error{"血型须是 A、B、O、AB 之一"};
    // Rows need three fields: the key "X-Y", the rating and the text.
    static const std::vector<DataRow> rows = rowsOf(bloodPairsTsv(), 3);
    const std::string forward = std::string(mine) + "-" + std::string(other);
    const std::string backward = std::string(other) + "-" + std::string(mine);
    // The forward key is tried first, then the reversed one, so one table row "A-O" also answers O
    // with A.
    const auto* row = rowOf(rows, forward);
    if (!row) row = rowOf(rows, backward);
    // The missing-row error names only the forward key.
    if (!row) return Error{"血型配对表缺少 " + forward + " 一行"};
    return "配对血型：" + std::string(mine) + "型与" + std::string(other) + "型" + builtInMark() + kCrLf +
           kCrLf + "配对指数：" + std::string((*row)[1]) + kCrLf + kCrLf + std::string((*row)[2]);
}

const std::vector<std::string>& constellationItems() {
    static const std::vector<std::string> items = {"白羊座", "金牛座", "双子座", "巨蟹座",
                                                   "狮子座", "处女座", "天秤座", "天蝎座",
                                                   "射手座", "摩羯座", "水瓶座", "双鱼座"};
    return items;
}

Result<StarPairing> pairConstellations(std::string_view mine, std::string_view other) {
    const int a = indexOf(constellationItems(), mine);
    const int b = indexOf(constellationItems(), other);
    if (a < 0 || b < 0) return Error{"星座须是白羊座到双鱼座的十二星座之一"};
    static const std::array<std::string, 4> kElements = {"火象", "土象", "风象", "水象"};
    static const std::vector<DataRow> aspects = rowsOf(starAspectsTsv(), 4);
    // Shortest distance either way round the twelve signs, 0..6. 白羊0 and 双鱼11 give min(1, 11) = 1.
    const int apart = std::min((a - b + 12) % 12, (b - a + 12) % 12);
    // The key is the distance as decimal text. Rows need four fields: key, aspect name, score and
    // reading.
    const auto* row = rowOf(aspects, std::to_string(apart));
    if (!row) return Error{"星座相位表缺少相隔 " + std::to_string(apart) + " 宫的一行"};
    StarPairing pairing;
    pairing.result = "星座配对结果：" + constellationItems()[a] + "与" + constellationItems()[b] + " " +
                     std::string((*row)[1]) + " " + std::string((*row)[2]) + "分" + builtInMark();
    // The list repeats 火 土 风 水 every four signs, so the sign index modulo 4 picks the element: 狮子
    // 4 gives 火.
    const std::string& elementA = kElements[a % 4];
    const std::string& elementB = kElements[b % 4];
    pairing.summary = constellationItems()[a] + "属" + elementA + "，" + constellationItems()[b] + "属" +
                      elementB + "，" +
                      (elementA == elementB ? "同一元素，气质相通。"
                       : a % 2 == b % 2  // 火 and 风 sit on even signs, 土 and 水 on odd ones
                           ? "火与风、土与水相互助长。"
                           : "元素不同，各有所长。");
    // The fourth field is the reading of this angle.
    pairing.text = std::string((*row)[3]);
    return pairing;
}

}  // namespace nwb
