// The fortune lookups answered by the outside sites a deployment sets: each posts a form to its
// site, cuts the answer out of the returned page by the site's marker texts and cleans it of
// left-over markup. A lookup whose site is not set is answered by the built-in source instead.
//
// A post that gets no reply, runs out of time or returns a page without the markers fails with the
// reason, so an empty page is never shown as if it were the answer. Texts and errors are UTF-8; the
// sites speak GBK, which HttpClient and the percent-coding of remote/text_extraction.h take care of.
//
// Threads: a lookup that asks a site waits on the HttpClient's event pump, so SiteFortunes is asked
// from one thread at a time, the thread that runs that pump (the window thread in the program).
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "fortune/fortune_source.h"
#include "remote/http_client.h"

namespace nwb {

// The hosts (host[:port], or a whole "http://" prefix) of the sites; an empty host means the lookup
// answers from the program's own rules. The four identifiers go into the blood-type address.
struct LookupSites {
    std::string pairing;        // blood types and constellations
    std::string forecast;       // number luck, fingerprints, boy or girl
    std::string zodiacPairing;  // zodiac animals
    std::string nameAnalysis;   // the full name
    std::string acrostic;       // acrostic poems
    std::string bloodAppId, bloodAppSerial, bloodUser, bloodSignature;

    // Whether any lookup has a site.
    bool any() const;
};

// Which site answers which lookup: `pairing` the blood types and constellations, `forecast` number
// luck, fingerprints and the boy-or-girl forecast, and each of the others its one lookup.
class SiteFortunes final : public FortuneSource {
public:
    // `sancai` gives the program's own score that replaces the site's in the name analysis;
    // `builtIn` answers the lookups whose site is not set. Both must outlive this source.
    SiteFortunes(LookupSites sites, remote::HttpClient client, const SancaiTable& sancai,
                 const FortuneSource& builtIn)
        : m_sites(std::move(sites)), m_client(client), m_sancai(sancai), m_builtIn(builtIn) {}

    // The source the pages and nwb ask, picked once: this one when any site is set, else the
    // built-in source.
    const FortuneSource& chosen() const;

    Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const override;
    Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const override;
    Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const override;
    // `number` is ASCII; blanks are dropped.
    Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const override;
    // With a site set, a code of four characters or fewer fails without asking it.
    Result<FingerprintReading> fingerprint(std::string_view code) const override;
    Result<std::string> boyOrGirl(std::string_view motherName, std::string_view ageText,
                                  std::string_view monthText) const override;
    Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const override;
    Result<AcrosticPoem> acrostic(std::string_view characters, int length,
                                  HidePosition position) const override;

private:
    // The page the site returns for `body` posted to host + path, or why there is none.
    Result<std::string> ask(const std::string& host, std::string_view path, std::string_view body) const;

    LookupSites m_sites;
    mutable remote::HttpClient m_client;
    const SancaiTable& m_sancai;
    const FortuneSource& m_builtIn;
};

// Every "<br>" (exactly so written) as CR LF.
std::string breakLines(std::string_view text);

}  // namespace nwb
