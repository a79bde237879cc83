// The fortune lookups the pages and nwb ask: the pairings, number luck, fingerprints, the
// boy-or-girl forecast, the name analysis and acrostic poems. Two implementations answer them:
// BuiltInFortunes from the program's own rules and tables (fortune/built_in_fortunes.h), and
// SiteFortunes from the outside sites a deployment sets (fortune/site_fortunes.h).
//
// Inputs, answers and errors are UTF-8; an error is a sentence fit to be shown to the user.
// Threads: each implementation says from which thread it may be asked.
#pragma once

#include <string>
#include <string_view>

#include "fortune/acrostic.h"
#include "fortune/fingerprint.h"
#include "fortune/number_luck.h"
#include "fortune/pairings.h"
#include "knowledge/result.h"

namespace nwb {

class FortuneSource {
public:
    virtual ~FortuneSource() = default;

    // Two zodiac animals (鼠 .. 猪).
    virtual Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const = 0;
    // Two blood types (AB, A, B, O).
    virtual Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const = 0;
    // Two constellations (白羊座 .. 双鱼座).
    virtual Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const = 0;
    // A telephone or messenger number; blanks are dropped.
    virtual Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const = 0;
    // A code of x and o letters, one a finger.
    virtual Result<FingerprintReading> fingerprint(std::string_view code) const = 0;
    // The forecast of the boy-or-girl page: a greeting and which sex is likelier for the mother's
    // age and the lunar month of conception (the page's item texts "18" .. "45" and "1" .. "12").
    virtual Result<std::string> boyOrGirl(std::string_view motherName, std::string_view ageText,
                                          std::string_view monthText) const = 0;
    // The analysis of a full name, ending with the program's own score.
    virtual Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const = 0;
    // One line of `length` (5 or 7) characters per Chinese character of `characters`, holding it
    // at `position`.
    virtual Result<AcrosticPoem> acrostic(std::string_view characters, int length,
                                          HidePosition position) const = 0;
};

}  // namespace nwb
