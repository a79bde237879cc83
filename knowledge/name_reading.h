// How a full name is read: its surname as a surname, its given name as a given name.
//
// Some surnames are read otherwise than their characters' first readings (曾 zēng, 单 shàn,
// 尉迟 yù chí); the table of them is data/surname_readings.tsv. A given name reads some
// polyphonic characters by the sense names give them (朝 zhāo, 长 cháng, 兴 xīng); that table is
// data/name_readings.tsv. Both are compiled in. All functions take UTF-8 text, are pure and are safe
// to call from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/pinyin_syllable.h"

namespace nwb {

// The reading of a surname of one or two characters when the table lists it; nullopt otherwise
// (the surname then reads by its characters' first readings).
std::optional<std::vector<Syllable>> listedSurnameReading(std::string_view surname);

// The reading a given name gives the character `ch` (one character) when the table of name
// readings lists it (朝 zhāo, 长 cháng, 子 zǐ); nullopt otherwise.
std::optional<Syllable> listedGivenNameReading(std::string_view ch);

// How a character of a given name is read: the listed name reading, else the character's first
// reading. A character the tables do not know has an empty reading.
Syllable givenNameReading(std::string_view ch);

// How many characters of a full name form its surname: two for a name of four characters and
// for a longer name that starts with a two-character surname (欧阳修, 尉迟恭; the compound-surname
// table or the surname-reading table), else one.
// 0 for a text that is not made of Chinese characters only, or shorter than two characters.
int surnameLength(std::string_view fullName);

// The reading of each character of a full name, in order: the surname read as a surname (a
// listed two-character surname as a whole, otherwise each surname character by the table or its
// first reading), the given name by givenNameReading. Empty when surnameLength is 0. A character
// the tables do not know has an empty reading.
std::vector<Syllable> fullNameReadings(std::string_view fullName);

// As above with the surname's length known (the profile's surname, --surname 欧): the first
// `surnameChars` (1 or 2) characters are the surname. Any other length, or a name that does not
// leave a given name, falls back to the length surnameLength finds.
std::vector<Syllable> fullNameReadings(std::string_view fullName, int surnameChars);

// Readings written for a person to read: each with its tone mark, joined by one blank (UTF-8),
// {zeng 1, xiao 3} -> "zēng xiǎo". Empty readings are left out.
std::string markedPinyinText(const std::vector<Syllable>& readings);

// The same readings plain, joined by one blank: "zeng xiao".
std::string plainPinyinText(const std::vector<Syllable>& readings);

// A full name's readings with tone marks (UTF-8), surname and given name each read as such:
// "zēng xiǎo míng", "ōu yáng cháng fēng". `surnameChars` as for fullNameReadings; 0 finds it.
// A text that is not a full name gives each character's first reading.
std::string fullNameMarkedPinyin(std::string_view fullName, int surnameChars = 0);

// The pinyin of a full name as pinyinLine writes it (plain syllables; with `withBlank` each
// followed by one blank), with the surname read as a surname and the given name as a given name. A text that
// is not a full name (see surnameLength) is written by pinyinLine.
std::string fullNamePinyinLine(std::string_view fullName, bool withBlank);

}  // namespace nwb
