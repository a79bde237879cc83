// NameRow: the eight-column row the name lists share (saved names, combination and poem names).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "evaluation/sancai.h"

namespace nwb {

// Column titles, in order: 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分.
inline constexpr std::array<const char*, 8> kNameRowTitles = {"序号",     "名字",     "汉字拼音", "汉字五行",
                                                              "汉字笔画", "康熙笔画", "五格",     "评分"};

// The row of full name `name` (GBK): `number` as the first column; the pinyin line with a blank
// after each syllable, the surname read as a surname (fullNamePinyinLine); elements, modern and Kangxi
// strokes joined by "-"; the five grids in the order heaven, person, earth, outer, total joined by ","; the
// score without its tag. GBK texts.
std::array<std::string, 8> nameRowOf(std::string_view name, int number, const SancaiTable& sancai);

}  // namespace nwb
