// One tick of a generator timer: draw a candidate name, score it, filter it, and give the entry
// the result list appends (or nothing).
//
// A window timer (30 ms) calls NameGenerator::tick once per timeout with the options read from the
// profile panel at that moment; the command-line tool calls it in a loop.
#pragma once

#include <optional>
#include <string>

#include "evaluation/sancai.h"
#include "generation/character_pools.h"
#include "generation/element_pools.h"
#include "generation/given_pair.h"
#include "generation/random_source.h"
#include "generation/seen_names.h"

namespace nwb {

enum class NameLength { Two, Three };  // "二字": surname + one given character; "三字": + two

// One character of the full name fixed to a chosen text (three-character names only).
struct FixedCharacter {
    // 选择框自定义名字. Default: off.
    bool ticked = false;
    // 组合框名字限定字位数: which character of the full name, surname included: 2, 3 or 4 (bytes 3,
    // 5 or 7); any other value means the 3rd. Default: 2.
    int position = 2;
    // 编辑框限定字 as GBK, put in whole in place of that character. Default: 玉.
    std::string text = "\xD3\xF1";
};

// What the profile panel says at the moment of a tick.
struct GeneratorOptions {
    // The current surname (GBK), read on every tick. Default: empty.
    std::string surname;
    // 单选框选择男 / 单选框选择女: picks the pool. Default: 女.
    Gender gender = Gender::Female;
    // 组合框设置名字个数. Default: "三字".
    NameLength length = NameLength::Three;
    // 选择框第二个字 with 单选框金1..土1: the first given character (three-character names only).
    // Default: off.
    ElementRestriction first;
    // 选择框第三个字 with 单选框金2..土2: the second given character (three-character names only).
    // Default: off.
    ElementRestriction second;
    // 选择框自定义名字 with its position and text. Default: off.
    FixedCharacter fixed;
    // 选择框自定义分数 ticked: numericValue of 编辑框分数 (the box starts with "90"); unset when not
    // ticked. Default: unset, every candidate passes.
    std::optional<double> minScore;
};

// A result-list entry: the full name followed directly by its tag.
struct GeneratedEntry {
    std::string name;  // full name, GBK
    int score = 0;     // 5 to 100
    std::string tag;   // ScoreTag of the score, GBK
    std::string text() const { return name + tag; }
};

// Does a candidate with this ScoreTag pass a minimum score? Bytes 3 to 5 of the tag hold the score;
// the candidate passes when that value v is at least the minimum t ("90 分以上" includes 90), with
// a tolerance of 1e-7: it is dropped only when t - v > 1e-7.
bool passesThreshold(std::string_view tag, double minScore);

// What a click of the generate button does to the element pools before the run control: when
// either restriction is ticked, distributeByElement over the gender's pool (again on every click).
void distributeForRestrictions(const GeneratorOptions& options, const CharacterPools& pools,
                               ElementPools& elementPools);

class NameGenerator final {
public:
    // Everything is borrowed; the caller keeps it alive (the program-wide context does).
    NameGenerator(const CharacterPools& pools, const SancaiTable& sancai, ElementPools& elementPools,
                  SeenNames& seenNames, RandomSource& random);

    // One tick of the timer for options.gender and options.length:
    //   two characters:   surname + drawCharacter over the gender pool;
    //   three characters: surname + pickGivenPair over the gender pool and the restrictions, then the
    //                     fixed character (when ticked) replaces the character at its position of
    //                     the full name by its whole text; a name too short for that position gets
    //                     the text at its end.
    // The name is scored (scoreNameValue) and tagged; with a minimum score it must pass
    // passesThreshold. A three-character name that passed is then added to SeenNames and listed
    // only when new there; two-character names may repeat. Returns the entry to append, or nothing.
    std::optional<GeneratedEntry> tick(const GeneratorOptions& options);

private:
    const CharacterPools& m_pools;
    const SancaiTable& m_sancai;
    ElementPools& m_elementPools;
    SeenNames& m_seenNames;
    RandomSource& m_random;
};

}  // namespace nwb
