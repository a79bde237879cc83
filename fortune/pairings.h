// The built-in answers of the three pairing lookups: two zodiac animals by the traditional
// relations of their earthly branches, two blood types, and two constellations by the angle
// between their signs. Inputs, answers and errors are UTF-8.
//
// Threads: pure functions over tables read once; safe from any thread at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

// The mark every built-in answer carries, so it is never taken for a site's answer: "（本机推算）".
std::string builtInMark();

// Relations between two branches, as the classical manuals list them (《三命通会》 卷二 "论支元六合",
// "论地支三合", "论冲击", "论刑", "论害"):
//   六合 子丑 寅亥 卯戌 辰酉 巳申 午未; 三合 two of 申子辰, 亥卯未, 寅午戌, 巳酉丑;
//   六冲 branches six apart; 六害 子未 丑午 寅巳 卯辰 申亥 酉戌;
//   相刑 子卯, two of 寅巳申, two of 丑戌未; 自刑 辰辰 午午 酉酉 亥亥.
enum class BranchRelation { SixHarmony, ThreeHarmony, Clash, Harm, Punishment, SelfPunishment };

// Every relation of two branch indexes (0 子 .. 11 亥), in the order of the enum.
std::vector<BranchRelation> branchRelations(int first, int second);

// The zodiac pairing of two animals (鼠 .. 猪): a head line "鼠与牛：六合（上佳）（本机推算）", CR LF,
// then one paragraph per relation between line breaks; 比和 for the same animal without a
// relation, 平和 when there is none. Fails for a text that is no animal.
Result<std::string> pairZodiac(std::string_view mine, std::string_view other);

// Blood types as the page lists them.
const std::vector<std::string>& bloodTypeItems();  // AB, A, B, O
// "配对血型：A型与O型（本机推算）", a blank line, the rating, a blank line and the text of the
// unordered pair. Fails for a text that is no item.
Result<std::string> pairBloodTypes(std::string_view mine, std::string_view other);

// The twelve constellations 白羊座 .. 双鱼座.
const std::vector<std::string>& constellationItems();
// The three outputs of the constellation page.
struct StarPairing {
    std::string result;   // 星座配对结果：白羊座与狮子座 三分相 95分（本机推算）
    std::string summary;  // the elements of both signs and how they meet
    std::string text;     // the reading of their angle
};
// The pairing by the number of signs between them (0 .. 6 either way round the zodiac) and their
// elements (火 白羊 狮子 射手, 土 金牛 处女 摩羯, 风 双子 天秤 水瓶, 水 巨蟹 天蝎 双鱼). Fails for a
// text that is no constellation.
Result<StarPairing> pairConstellations(std::string_view mine, std::string_view other);

}  // namespace nwb
