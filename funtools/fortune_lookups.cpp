// The entry of the fortune lookups: the site when one is configured, else the built-in rules.
#include "funtools/fortune_lookups.h"

#include "funtools/boy_girl_chart.h"
#include "funtools/name_analysis.h"

namespace nwb {

Result<std::string> FortuneLookups::zodiacPairing(std::string_view mine, std::string_view other) const {
    if (m_sites && !m_sites->sites().zodiacPairing.empty()) return m_sites->zodiacPairing(mine, other);
    return pairZodiac(mine, other);
}

Result<std::string> FortuneLookups::bloodPairing(std::string_view mine, std::string_view other) const {
    if (m_sites && !m_sites->sites().pairing.empty()) return m_sites->bloodPairing(mine, other);
    return pairBloodTypes(mine, other);
}

Result<StarPairing> FortuneLookups::constellationPairing(std::string_view mine,
                                                         std::string_view other) const {
    if (m_sites && !m_sites->sites().pairing.empty()) return m_sites->constellationPairing(mine, other);
    return pairConstellations(mine, other);
}

Result<NumberLuck> FortuneLookups::numberLuck(std::string_view number, NumberKind kind) const {
    if (m_sites && !m_sites->sites().forecast.empty()) return m_sites->numberLuck(number, kind);
    return readNumberLuck(number, kind);
}

Result<FingerprintReading> FortuneLookups::fingerprint(std::string_view code) const {
    if (m_sites && !m_sites->sites().forecast.empty()) return m_sites->fingerprint(code);
    return readFingerprint(code);
}

Result<std::string> FortuneLookups::boyOrGirl(std::string_view motherName, std::string_view ageText,
                                              std::string_view monthText) const {
    if (m_sites && !m_sites->sites().forecast.empty())
        return m_sites->boyOrGirl(motherName, ageText, monthText);
    return boyGirlForecast(motherName, ageText, monthText);
}

Result<std::string> FortuneLookups::nameAnalysis(std::string_view surname, std::string_view givenName) const {
    if (m_sites && !m_sites->sites().nameAnalysis.empty()) return m_sites->nameAnalysis(surname, givenName);
    return analyseName(surname, givenName, m_sancai);
}

Result<AcrosticPoem> FortuneLookups::acrostic(std::string_view characters, int length,
                                              HidePosition position) const {
    if (m_sites && !m_sites->sites().acrostic.empty()) return m_sites->acrostic(characters, length, position);
    return acrosticPoem(characters, length, position, m_poems);
}

}  // namespace nwb
