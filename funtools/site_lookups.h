// The fortune lookups answered by the outside sites: each posts a form to its site, cuts the answer
// out of the returned page by the site's marker texts and cleans it of left-over markup.
//
// A post that gets no reply, runs out of time or returns a page without the markers fails with the
// reason, so an empty page is never shown as if it were the answer. Texts and errors are UTF-8; the
// sites speak GBK, which HttpClient and the percent-coding of remote/text_extraction.h take care of.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "funtools/acrostic.h"
#include "funtools/fingerprint.h"
#include "funtools/number_luck.h"
#include "funtools/pairings.h"
#include "knowledge/result.h"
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
};

class SiteLookups final {
public:
    // `sancai` gives the program's own score that replaces the site's in the name analysis.
    SiteLookups(LookupSites sites, remote::HttpClient client, const SancaiTable& sancai)
        : m_sites(std::move(sites)), m_client(client), m_sancai(sancai) {}

    const LookupSites& sites() const { return m_sites; }

    Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const;
    Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const;
    Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const;
    // `number` is ASCII; blanks are dropped.
    Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const;
    // A code of four characters or fewer fails without asking the site.
    Result<FingerprintReading> fingerprint(std::string_view code) const;
    Result<std::string> boyOrGirl(std::string_view motherName, std::string_view ageText,
                                  std::string_view monthText) const;
    Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const;
    Result<AcrosticPoem> acrostic(std::string_view characters, int length, HidePosition position) const;

private:
    // The page the site returns for `body` posted to host + path, or why there is none.
    Result<std::string> ask(const std::string& host, std::string_view path, std::string_view body) const;

    LookupSites m_sites;
    mutable remote::HttpClient m_client;
    const SancaiTable& m_sancai;
};

// Every "<br>" (exactly so written) as CR LF.
std::string breakLines(std::string_view text);

}  // namespace nwb
