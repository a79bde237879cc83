// The fixed given-name character pools the generator draws from: one for girls, one for boys.
#pragma once

#include <string>
#include <string_view>

namespace nwb {

enum class Gender { Male, Female };  // 男, 女

// Each pool is a plain run of characters (UTF-8), no separator, no character twice within one
// pool. The order matters: a draw picks a position.
struct CharacterPools {
    std::string female;  // FemalePool: 416 characters, starting 爱傲白柏半宝贝蓓碧璧
    std::string male;    // MalePool: 995 characters, starting 安邦海翰航豪浩恒弘宏

    const std::string& of(Gender gender) const { return gender == Gender::Male ? male : female; }

    // The pools built into the program (data/pools), built on first use and shared read-only, so
    // safe to read from any thread.
    static const CharacterPools& builtIn();
};

// The characters of a pool file as one UTF-8 run: lines starting with "#" are dropped, and so is
// every blank, tab and line break of the other lines.
std::string joinPoolFile(std::string_view fileText);

}  // namespace nwb
