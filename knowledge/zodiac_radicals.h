// The naming custom of zodiac radicals: for each zodiac animal the radicals said to suit a name and
// those said to clash with it (data/zodiac/zodiac_radicals.tsv), and which of them a character is
// filed under. A folk custom, not a fact: every text that shows it says so.
#pragma once

#include <string>
#include <string_view>

namespace nwb {

// The row of one animal, 0 鼠 … 11 猪 (the order of the earthly branches), texts as the table
// writes them ("宀、米、豆…"); nullptr for another index.
struct ZodiacRadicalRow {
    std::string animal;
    std::string suitable;
    std::string unsuitable;
};
const ZodiacRadicalRow* zodiacRadicalRow(int animal);

enum class ZodiacFit { Neutral, Suits, Clashes };

struct ZodiacCharFit {
    ZodiacFit fit = ZodiacFit::Neutral;
    std::string component;  // the listed radical the character is filed under ("纟"); "" when neutral
};

// How a character  stands with the animal by the radical it is filed under (Unihan's
// radical: 红 under 纟, 腾 under 月). A character the table does not know, or an animal out of
// range, is neutral. Safe from any thread.
ZodiacCharFit zodiacFitOfChar(std::string_view ch, int animal);

// The words every zodiac-radical text ends with: "（生肖用字是民间习俗，并无科学依据，仅供参考）".
const std::string& zodiacCustomNote();

}  // namespace nwb
