// How a full name is read: its surname as a surname, its given name by each character's first
// reading.
//
// Some surnames are read otherwise than their characters' first readings (曾 zēng, 单 shàn,
// 尉迟 yù chí); the table of them is data/surname_readings.tsv, compiled in. All functions take
// GBK text, are pure and are safe to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/pinyin_syllable.h"

namespace nwb {

// The reading of a surname of one or two characters when the table lists it; nullopt otherwise
// (the surname then reads by its characters' first readings).
std::optional<std::vector<Syllable>> listedSurnameReading(std::string_view surnameGbk);

// How many characters of a full name form its surname: two for a name of four characters and
// for a longer name that starts with a two-character surname (欧阳修, 尉迟恭; the compound-surname
// table or the surname-reading table), else one.
// 0 for a text that is not made of two-byte characters only, or shorter than two characters.
int surnameLength(std::string_view fullNameGbk);

// The reading of each character of a full name, in order: the surname read as a surname (a
// listed two-character surname as a whole, otherwise each surname character by the table or its
// first reading), the given name by first readings. Empty when surnameLength is 0. A character
// the tables do not know has an empty reading.
std::vector<Syllable> fullNameReadings(std::string_view fullNameGbk);

// The pinyin of a full name as pinyinLine writes it (plain syllables; with `withBlank` each
// followed by one blank), with the surname read as a surname. A text that is not a full name
// (see surnameLength) is written by pinyinLine.
std::string fullNamePinyinLine(std::string_view fullNameGbk, bool withBlank);

}  // namespace nwb
