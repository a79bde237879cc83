// The name finder: every name of a surname and one or two given characters from a character set,
// scored by the scoring engine's rules, filtered, and ranked best first.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "finder/name_judge.h"

namespace nwb {

// How the favourable elements filter names.
enum class FitRule {
    Off,         // no filter
    AtLeastOne,  // the given characters bring at least one favourable element
    All,         // they bring every favourable element
};

struct FinderOptions {
    std::string surname;         // one or two characters the tables know
    int givenLength = 2;         // 1 or 2 given characters
    std::string chars;           // the character set as one run; a character given twice counts once
    int minScore = 0;            // keep names scoring at least this
    ElementMask favourable = 0;  // the chart's favourable elements; 0 without a chart
    FitRule fit = FitRule::Off;  // needs `favourable` to mean anything
    bool commonOnly = false;     // given characters among the first-level common characters only
    GenderFeel feel = GenderFeel::Either;  // given characters that read as this gender's or either
    int zodiacAnimal = -1;          // the baby's zodiac animal, 0 鼠 … 11 猪; -1 unknown (no advice)
    bool avoidZodiacClash = false;  // drop given characters whose radical the custom says clashes
    bool noWarnings = false;        // drop every name with a warning
    std::string fixedChar;          // one character that must stand at `fixedPosition`; "" for none
    int fixedPosition = 0;          // 0 = first given character, 1 = second
    std::string avoidChars;         // a run of characters no name may use
    std::size_t top = 500;          // how many of the best names to keep
    bool vary = true;               // the first 30 of the list repeat no given character (first or
                                    // second) more than three times; the rest keep the rank order
    unsigned threads = 0;           // worker threads; 0 = one per core
};

// Shared with a window while a search runs: counts that grow as it works, and a request to stop.
struct FinderProgress {
    std::atomic<std::uint64_t> candidates{0};  // names looked at so far
    std::atomic<std::uint64_t> matches{0};     // names that passed every filter so far
    std::atomic<bool> cancel{false};           // set to stop early; the result then says cancelled
};

struct FoundName {
    std::string name;  // full name
    int score = 0;
    ElementMask fit = 0;                  // favourable elements the given characters bring
    int commonCount = 0;                  // given characters among the common ones
    SoundLevel sound = SoundLevel::None;  // how it sounds against the word list (a zodiac clash
                                          // counts as mild)
};

struct FinderResult {
    // Best first: names that sound like a listed word in the same tones last; then score, a mild
    // sound warning after none, fit, commonness, set order. With `vary`, the first 30 are varied
    // first (the ranking reordered, no match dropped from it), the rest follow in rank order.
    std::vector<FoundName> names;
    std::uint64_t candidates = 0;  // every name of the set (n or n² names, fewer with a fixed character)
    std::uint64_t matches = 0;     // names that passed the filters
    std::size_t setSize = 0;       // characters in the set after removing repeats and avoided ones
    bool cancelled = false;
};

// Runs the search. Errors (one Chinese sentence): a surname that is not one or two known
// characters, a given length other than 1 or 2, a set without any known character, a fixed
// character that is not one known character. Characters of the set that the tables do not know
// are skipped. Deterministic for the same options, whatever the number of threads. Uses only
// `judge` for reading (its set-up calls happen before the threads start).
Result<FinderResult> findNames(const FinderOptions& options, NameJudge& judge,
                               FinderProgress* progress = nullptr);

}  // namespace nwb

namespace nwb {

// The explanations of found names, in their order (the surname as the options give it), with the
// poem origins of the two-character given names from one call of `origin`.
std::vector<NameExplanation> explainFound(const std::vector<FoundName>& names, const FinderOptions& options,
                                          NameJudge& judge, const OriginLookup& origin = {});

}  // namespace nwb
