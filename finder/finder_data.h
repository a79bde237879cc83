// What the finder knows about characters beyond the character tables: which ones are common, and
// its default character sets.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generation/character_pools.h"

namespace nwb {

// A set of characters of the character tables, looked up by code point. Read-only after
// construction: safe to share.
class CommonChars final {
public:
    // `utf8Lines`: one character a line; blank lines are skipped, and so are characters the tables
    // do not hold.
    explicit CommonChars(std::string_view utf8Lines);

    // False for a code point outside the set, and for one the tables do not hold.
    bool contains(char32_t codePoint) const;
    std::size_t size() const { return m_size; }

    // The first level (3,500 characters) of the 2013 Table of General Standard Chinese Characters,
    // compiled in from data/finder/common_chars.txt.
    static const CommonChars& firstLevel();

private:
    std::vector<bool> m_slots;  // by charSlot
    std::size_t m_size = 0;
};

// The characters of a one-a-line UTF-8 file as one run of characters, in file order, each once;
// lines that start with "#" are skipped, and so are blanks, ASCII and broken bytes.
std::string charactersOfLines(std::string_view utf8Lines);

// The first-level common characters that carry a meaning for naming and are not marked poor for a
// name (char_meanings.h), as one run of characters in the table's order: the set of `nwb best --common`.
const std::string& meaningfulCommonChars();

// The finder's default character set for a gender (a run of characters): the reviewed set compiled in from
// data/finder/default_boys.txt or default_girls.txt, or the generator's whole pool when the build
// has no reviewed set.
const std::string& defaultFinderChars(Gender gender);

}  // namespace nwb
