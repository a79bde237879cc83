// The fixed-text pages of the fun tools: the zodiac-year table, the festival list and the zodiac
// fortunes of 2012. Texts are UTF-8 with CR LF line ends.
//
// Threads: pure functions over texts carried by the program; safe from any thread at once.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nwb {

// The table of years by zodiac animal: the twelve animals, the twelve branches, then the years
// 1900 .. 2103 twelve to a line, so year Y stands in the column of animal (Y − 1900) mod 12.
// Animals and branches are followed by three blanks (the last by one), years by one blank; the
// 19 lines are joined by CR LF without one after the last.
std::string zodiacYearTable();

// The festival list, month by month: festivals written name[MM/DD] for a Gregorian date or
// name[the date in words], separated by blanks, and a line holding one blank between months.
// Made from the festival table `festivalsTsv` (header date<TAB>name<TAB>…; a date MM/DD starts or
// continues its month, any other date stays in the month of the row before); an empty table gives
// an empty list.
std::string festivalListText(std::string_view festivalsTsv);
// The same from the festival table the program carries, the one the calendar tool's month grid
// reads (data/calendar_tool/festivals.tsv).
std::string festivalListText();

// The items of the fortune combo box: 生肖 + animal + 的2012年的运程 and one blank, 鼠 .. 猪.
std::vector<std::string> zodiacFortuneItems();

// The fortune text for an item exactly as zodiacFortuneItems gives it, lines ended by CR LF;
// the empty text for any other item. An animal whose text the program does not carry gives its
// title line and a line saying so.
std::string zodiacFortuneText(std::string_view item);

// The fortune text of animal position 0 (鼠) .. 11 (猪) from the carried files NN-<animal>.txt.
std::string zodiacFortuneOf(int position);

}  // namespace nwb
