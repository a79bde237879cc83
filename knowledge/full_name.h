// `FullName`: a person's full name as the scorer, the finder, the generator and the report take
// it, its surname and given name decided once.
//
// A full name is two to four Chinese characters that the character tables know (each has a
// name-study stroke count), a surname of one or two of them and a given name of one or two.
// The text is UTF-8; lengths count characters. A value is immutable and safe to share between
// threads; every function is pure and safe from any thread.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb {

class FullName final {
public:
    // The name in `text`. With `surnameChars` 1 or 2 (the surname is known: the profile,
    // --surname) the first that many characters are the surname, unless that leaves no given
    // character or three of them (王 with 王傲玉兰): then, and with `surnameChars` 0, the
    // name's shape decides as surnameLength (name_reading.h) does: two characters for a name of four
    // and for a longer name that starts with a compound surname (欧阳修), else one.
    // Error "名字须为二到四个汉字，且每个字都在字库中" for a text that is not two to four known
    // characters.
    static Result<FullName> fromText(std::string_view text, int surnameChars = 0);

    // How fromText would read `text`, without building the name: the scorer reads millions of
    // names this way. Nothing when fromText would refuse the text.
    struct Shape {
        int length = 0;                         // characters, 2 to 4
        int surnameLength = 0;                  // 1 or 2
        std::array<int, 4> strokes{};           // as strokes() gives them
        std::array<std::size_t, 4> charEnds{};  // the byte offset after each character
    };
    static std::optional<Shape> shapeOf(std::string_view text, int surnameChars = 0);

    // A surname of one or two known characters and a given name of one or two.
    // Error "请输入一到两个汉字的姓氏" for a bad surname, "名字须为一到两个汉字" for a bad given name.
    static Result<FullName> fromParts(std::string_view surname, std::string_view givenName);

    const std::string& text() const { return m_text; }
    std::string_view surname() const { return std::string_view(m_text).substr(0, m_surnameBytes); }
    std::string_view givenName() const { return std::string_view(m_text).substr(m_surnameBytes); }
    // Characters in the whole name (2 to 4), in the surname (1 or 2), in the given name (1 or 2).
    int length() const { return m_length; }
    int surnameLength() const { return m_surnameLength; }
    int givenLength() const { return m_length - m_surnameLength; }
    // The name-study (Kangxi) stroke count of each character, in order: what the scorer reads.
    std::span<const int> strokes() const { return {m_strokes.data(), static_cast<std::size_t>(m_length)}; }

    friend bool operator==(const FullName&, const FullName&) = default;

private:
    FullName() = default;

    std::string m_text;
    std::size_t m_surnameBytes = 0;
    int m_length = 0;
    int m_surnameLength = 0;
    std::array<int, 4> m_strokes{};
};

}  // namespace nwb
