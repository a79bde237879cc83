// The meaning of a character for naming (data/meanings/char_meanings.tsv): what it means, what it
// wishes for the child, how it reads in a name (a boys', a girls' or either), and whether it is
// poor for a name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nwb {

enum class GenderFeel : unsigned char { Either, Boy, Girl };
enum class MeaningQuality : unsigned char { Good, Plain, Poor };

struct CharMeaning {
    GenderFeel feel = GenderFeel::Either;
    MeaningQuality quality = MeaningQuality::Plain;
    std::string text;  // one line
};

// The meaning of one character, or nullopt when the table has none. Safe from any
// thread (the table is read once, on first use).
const CharMeaning* charMeaning(std::string_view ch);

// "男" / "女" / "通" and "宜" / "平" / "忌", as the table writes them.
const std::string& genderFeelText(GenderFeel feel);
const std::string& meaningQualityText(MeaningQuality quality);

// Reads "男", "女", "通" (UTF-8); nullopt for anything else.
std::optional<GenderFeel> genderFeelFromText(std::string_view utf8);

// True when a character of this feel suits a name of the wanted feel: its own feel or 通.
inline bool feelSuits(GenderFeel own, GenderFeel wanted) {
    return wanted == GenderFeel::Either || own == GenderFeel::Either || own == wanted;
}

}  // namespace nwb
