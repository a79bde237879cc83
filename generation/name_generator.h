// One tick of a generator timer: draw a candidate name, score it, filter it, and give the entry
// the result list appends (or nothing).
//
// A window timer calls NameGenerator::tick once per timeout with the options read from the profile
// panel at that moment; the command-line tool calls it in a loop.
//
// Threads: the free functions are pure and safe from any thread. A NameGenerator is used by one
// thread at a time (it changes the element pools, the seen names and the random source it borrows).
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

// One character of the full name replaced by a chosen text (three-character names only).
struct FixedCharacter {
    // Which character of the full name, surname included: 2, 3 or 4; any other value means the
    // 3rd. Default: 2, the first given character after a one-character surname.
    int position = 2;
    // Text put in whole in place of that character (normally one character). Default: empty.
    std::string text;
};

// What one tick generates: the surname, the pool and the filters as they stand at that moment.
struct GeneratorOptions {
    // The current surname, read on every tick. Default: empty.
    std::string surname;
    // Picks the pool of given-name characters. Default: girls'.
    Gender gender = Gender::Female;
    // Two or three characters with the surname. Default: three.
    NameLength length = NameLength::Three;
    // The element pool the first given character is drawn from (three-character names only);
    // none draws it from the gender's pool. Default: none.
    std::optional<Element> firstElement;
    // The same for the second given character. Default: none.
    std::optional<Element> secondElement;
    // A character of the full name replaced by a fixed text (three-character names only).
    // Default: none.
    std::optional<FixedCharacter> fixedCharacter;
    // Only names scoring at least this are listed. Default: none, every candidate passes.
    std::optional<double> minScore;
};

// A result-list entry: the full name and its score.
struct GeneratedEntry {
    std::string name;  // full name
    int score = 0;     // 5 to 100
    // What the result list shows: the name followed directly by its ScoreTag.
    std::string text() const;
};

// Does a candidate scoring `score` pass a minimum score? It passes when the score is at least the
// minimum ("90 分以上" includes 90), with a tolerance of 1e-7: it is dropped only when
// minScore - score > 1e-7. Pure.
bool passesThreshold(int score, double minScore);

// Fills the element pools for a run that draws a given character by element: when either given
// character has an element, distributeByElement over the gender's pool. The pools only grow, so
// each call adds the pool's characters again.
void distributeForRestrictions(const GeneratorOptions& options, const CharacterPools& pools,
                               ElementPools& elementPools);

// A run gives up when this many draws in a row bring nothing to list: the pools (with the
// restrictions, the fixed character and the threshold) cannot give a new name. A draw takes well
// under a microsecond; and a name not yet listed whose chance per draw is 1 in 200,000 or better
// would have come up in that many draws with a chance above 99%, so a run stops early only when
// the remaining names are the rarest ones, if any are left at all.
inline constexpr long kMaxFruitlessDraws = 1'000'000;

class NameGenerator final {
public:
    // Everything is borrowed; the caller keeps it alive (the program-wide context does).
    NameGenerator(const CharacterPools& pools, const SancaiTable& sancai, ElementPools& elementPools,
                  SeenNames& seenNames, RandomSource& random);

    // One tick of the timer for options.gender and options.length:
    //   two characters:   surname + drawCharacter over the gender pool;
    //   three characters: surname + pickGivenPair over the gender pool and the two elements, then
    //                     the fixed character (when there is one) replaces the character at its
    //                     position of the full name by its whole text; a name too short for that
    //                     position gets the text at its end.
    // The name is scored (scoreNameValue, the surname as given); with a minimum score it must pass
    // passesThreshold. A three-character name that passed is then added to SeenNames and listed
    // only when new there; two-character names may repeat. Returns the entry to append, or nothing.
    std::optional<GeneratedEntry> tick(const GeneratorOptions& options);

    // Whether one candidate drawn as tick() draws it, but with `random`, would be listed now. It
    // records nothing and leaves the generator's own random numbers alone, so a run can look
    // ahead for names that are left without changing what it lists.
    bool probe(const GeneratorOptions& options, RandomSource& random) const;

private:
    // The candidate of one draw with its score, or nothing when it misses the minimum score.
    std::optional<GeneratedEntry> candidate(const GeneratorOptions& options, RandomSource& random) const;

    const CharacterPools& m_pools;
    const SancaiTable& m_sancai;
    ElementPools& m_elementPools;
    SeenNames& m_seenNames;
    RandomSource& m_random;
};

}  // namespace nwb
