// The one entry of every fortune lookup that the pages and nwb call: the pairings, number luck,
// fingerprints, the boy-or-girl forecast, the name analysis and acrostic poems.
//
// Every lookup answers from the program's own rules and tables and marks its answer
// "（本机推算）". The outside sites of these lookups are deployment settings; a lookup whose site
// is configured is to ask that site behind the same call, keeping the built-in answer for when no
// site is configured. Errors are UTF-8 sentences; texts are GBK.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "funtools/acrostic.h"
#include "funtools/fingerprint.h"
#include "funtools/number_luck.h"
#include "funtools/pairings.h"
#include "knowledge/result.h"

namespace nwb {

class FortuneLookups final {
public:
    // `sancai` gives the three-talent verdicts of the name analysis; `poems` the lines of the
    // acrostics (null: no poem library is installed). Both must outlive the lookups.
    explicit FortuneLookups(const SancaiTable& sancai, const PoemLineSource* poems = nullptr)
        : m_sancai(sancai), m_poems(poems) {}

    Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const;
    Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const;
    Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const;
    Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const;
    Result<FingerprintReading> fingerprint(std::string_view code) const;
    // The forecast of the boy-or-girl page: greeting and answer (see boyGirlForecast).
    std::string boyOrGirl(std::string_view motherName, std::string_view ageText,
                          std::string_view monthText) const;
    Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const;
    Result<AcrosticPoem> acrostic(std::string_view characters, int length, HidePosition position) const;

private:
    const SancaiTable& m_sancai;
    const PoemLineSource* m_poems;
};

}  // namespace nwb
