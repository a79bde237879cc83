// The one entry of every fortune lookup that the pages and nwb call: the pairings, number luck,
// fingerprints, the boy-or-girl forecast, the name analysis and acrostic poems.
//
// A lookup whose outside site is configured (a deployment setting) asks that site; without one it
// answers from the program's own rules and tables and marks its answer "（本机推算）". Errors are
// UTF-8 sentences; texts are UTF-8 as well.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "funtools/acrostic.h"
#include "funtools/fingerprint.h"
#include "funtools/number_luck.h"
#include "funtools/pairings.h"
#include "funtools/site_lookups.h"
#include "knowledge/result.h"

namespace nwb {

class FortuneLookups final {
public:
    // `sancai` gives the three-talent verdicts of the name analysis; `poems` the lines of the
    // acrostics (null: no poem library is installed); `sites` the outside sites (null: none). All
    // must outlive the lookups.
    explicit FortuneLookups(const SancaiTable& sancai, const PoemLineSource* poems = nullptr,
                            const SiteLookups* sites = nullptr)
        : m_sancai(sancai), m_poems(poems), m_sites(sites) {}

    Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const;
    Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const;
    Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const;
    Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const;
    Result<FingerprintReading> fingerprint(std::string_view code) const;
    // The forecast of the boy-or-girl page: greeting and answer (see boyGirlForecast), or the
    // forecast site's answer.
    Result<std::string> boyOrGirl(std::string_view motherName, std::string_view ageText,
                                  std::string_view monthText) const;
    Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const;
    Result<AcrosticPoem> acrostic(std::string_view characters, int length, HidePosition position) const;

private:
    const SancaiTable& m_sancai;
    const PoemLineSource* m_poems;
    const SiteLookups* m_sites;
};

}  // namespace nwb
