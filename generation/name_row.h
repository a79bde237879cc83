// NameRow: the eight-column row the name lists share (saved names, combination and poem names).
// Pure; safe from any thread.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "evaluation/sancai.h"

namespace nwb {

// Column titles, in order: 序号 名字 汉字拼音 汉字五行 汉字笔画 康熙笔画 五格 评分. The grid column's
// title names the order of its numbers.
inline constexpr std::array<const char*, 8> kNameRowTitles = {
    "序号", "名字", "汉字拼音", "汉字五行", "汉字笔画", "康熙笔画", "五格(天人地总外)", "评分"};

// Columns by number. 序号 and 评分 hold whole numbers, so they sort by value.
inline constexpr int kNameRowNumberColumn = 0;
inline constexpr int kNameRowNameColumn = 1;
inline constexpr int kNameRowPinyinColumn = 2;
inline constexpr int kNameRowGridsColumn = 6;
inline constexpr int kNameRowScoreColumn = 7;

// The row of full name `name`: `number` as the first column; the pinyin with tone marks, one
// blank between syllables, surname and given name each read as such (fullNameMarkedPinyin);
// elements, modern and Kangxi strokes joined by "-"; the five grids in the order heaven, person,
// earth, total, outer (the order of the score report) joined by ","; the score without its tag.
std::array<std::string, 8> nameRowOf(std::string_view name, int number, const SancaiTable& sancai);

}  // namespace nwb
