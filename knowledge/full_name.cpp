// Reading a full name once: its characters checked against the tables, its surname split off.
#include "knowledge/full_name.h"

#include <array>

#include "knowledge/char_tables.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr std::size_t kMaxNameChars = 4;

// A text of one to four known name characters: the byte offset after each and its stroke count.
// `count` is 0 for any other text. No allocation: the generator reads millions of names.
struct KnownChars {
    std::size_t count = 0;
    std::array<std::size_t, kMaxNameChars> ends{};
    std::array<int, kMaxNameChars> strokes{};
};

KnownChars knownChars(std::string_view text) {
    KnownChars known;
    for (std::size_t pos = 0; pos < text.size();) {
        const int strokes = kangxiStrokesOf(nextCodePoint(text, pos));
        if (known.count == kMaxNameChars || strokes <= 0) return {};
        known.ends[known.count] = pos;
        known.strokes[known.count++] = strokes;
    }
    return known;
}

bool fitsGivenLength(int length, int surnameChars) {
    const int given = length - surnameChars;
    return surnameChars >= 1 && surnameChars <= 2 && given >= 1 && given <= 2;
}

}  // namespace

std::optional<FullName::Shape> FullName::shapeOf(std::string_view text, int surnameChars) {
    const KnownChars known = knownChars(text);
    const int length = static_cast<int>(known.count);
    if (length < 2) return std::nullopt;
    if (!fitsGivenLength(length, surnameChars)) surnameChars = nwb::surnameLength(text);
    if (!fitsGivenLength(length, surnameChars)) return std::nullopt;
    return Shape{length, surnameChars, known.strokes, known.ends};
}

Result<FullName> FullName::fromText(std::string_view text, int surnameChars) {
    const std::optional<Shape> shape = shapeOf(text, surnameChars);
    if (!shape) return Error{"名字须为二到四个汉字，且每个字都在字库中"};
    FullName name;
    name.m_text = text;
    name.m_surnameBytes = shape->charEnds[static_cast<std::size_t>(shape->surnameLength) - 1];
    name.m_length = shape->length;
    name.m_surnameLength = shape->surnameLength;
    name.m_strokes = shape->strokes;
    return name;
}

Result<FullName> FullName::fromParts(std::string_view surname, std::string_view givenName) {
    const std::size_t surnameChars = knownChars(surname).count;
    if (surnameChars < 1 || surnameChars > 2) return Error{"请输入一到两个汉字的姓氏"};
    const std::size_t givenChars = knownChars(givenName).count;
    if (givenChars < 1 || givenChars > 2) return Error{"名字须为一到两个汉字"};
    // Both parts fit, so the whole name reads with exactly this surname.
    return fromText(std::string(surname) + std::string(givenName), static_cast<int>(surnameChars));
}

}  // namespace nwb
