// What the finder knows about characters beyond the character tables: which ones are common, and
// its default character sets.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

#include "generation/character_pools.h"

namespace nwb {

// A set of GBK characters, looked up by code. Read-only after construction: safe to share.
class CommonChars final {
public:
    // `utf8Lines`: one character a line; blank lines are skipped, characters GBK cannot hold are
    // dropped.
    explicit CommonChars(std::string_view utf8Lines);

    bool contains(unsigned gbkCode) const { return gbkCode < 65536 && m_codes.test(gbkCode); }
    std::size_t size() const { return m_size; }

    // The first level (3,500 characters) of the 2013 Table of General Standard Chinese Characters,
    // compiled in from data/finder/common_chars.txt.
    static const CommonChars& firstLevel();

private:
    std::bitset<65536> m_codes;
    std::size_t m_size = 0;
};

// The characters of a one-a-line UTF-8 file as one GBK run, in file order, each once; lines that
// start with "#" and blanks are skipped.
std::string charactersOfLines(std::string_view utf8Lines);

// The first-level common characters that carry a meaning for naming and are not marked poor for a
// name (char_meanings.h), as one GBK run in the table's order: the set of `nwb best --common`.
const std::string& meaningfulCommonChars();

// The finder's default character set for a gender (GBK run): the reviewed set compiled in from
// data/finder/default_boys.txt or default_girls.txt, or the generator's whole pool when the build
// has no reviewed set.
const std::string& defaultFinderChars(Gender gender);

}  // namespace nwb
