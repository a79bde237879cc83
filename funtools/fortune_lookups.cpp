// The entry of the fortune lookups: today each answers from the built-in rules.
#include "funtools/fortune_lookups.h"

#include "funtools/boy_girl_chart.h"
#include "funtools/name_analysis.h"

namespace nwb {

Result<std::string> FortuneLookups::zodiacPairing(std::string_view mine, std::string_view other) const {
    return pairZodiac(mine, other);
}

Result<std::string> FortuneLookups::bloodPairing(std::string_view mine, std::string_view other) const {
    return pairBloodTypes(mine, other);
}

Result<StarPairing> FortuneLookups::constellationPairing(std::string_view mine,
                                                         std::string_view other) const {
    return pairConstellations(mine, other);
}

Result<NumberLuck> FortuneLookups::numberLuck(std::string_view number, NumberKind kind) const {
    return readNumberLuck(number, kind);
}

Result<FingerprintReading> FortuneLookups::fingerprint(std::string_view code) const {
    return readFingerprint(code);
}

std::string FortuneLookups::boyOrGirl(std::string_view motherName, std::string_view ageText,
                                      std::string_view monthText) const {
    return boyGirlForecast(motherName, ageText, monthText);
}

Result<std::string> FortuneLookups::nameAnalysis(std::string_view surname, std::string_view givenName) const {
    return analyseName(surname, givenName, m_sancai);
}

Result<AcrosticPoem> FortuneLookups::acrostic(std::string_view characters, int length,
                                              HidePosition position) const {
    return acrosticPoem(characters, length, position, m_poems);
}

}  // namespace nwb
