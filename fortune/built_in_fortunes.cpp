// The fortune lookups answered by the program itself.
#include "fortune/built_in_fortunes.h"

#include "fortune/boy_girl_chart.h"
#include "fortune/name_analysis.h"

namespace nwb {

// Each lookup forwards to its free function, and that function's Result, error included, is
// returned as it comes.
Result<std::string> BuiltInFortunes::zodiacPairing(std::string_view mine, std::string_view other) const {
    return pairZodiac(mine, other);
}

Result<std::string> BuiltInFortunes::bloodPairing(std::string_view mine, std::string_view other) const {
    return pairBloodTypes(mine, other);
}

Result<StarPairing> BuiltInFortunes::constellationPairing(std::string_view mine,
                                                          std::string_view other) const {
    return pairConstellations(mine, other);
}

Result<NumberLuck> BuiltInFortunes::numberLuck(std::string_view number, NumberKind kind) const {
    return readNumberLuck(number, kind);
}

Result<FingerprintReading> BuiltInFortunes::fingerprint(std::string_view code) const {
    return readFingerprint(code);
}

// boyGirlForecast returns a plain string, which becomes a successful Result, so this lookup has no
// error path.
Result<std::string> BuiltInFortunes::boyOrGirl(std::string_view motherName, std::string_view ageText,
                                               std::string_view monthText) const {
    return boyGirlForecast(motherName, ageText, monthText);
}

Result<std::string> BuiltInFortunes::nameAnalysis(std::string_view surname,
                                                  std::string_view givenName) const {
    // m_sancai is a reference taken at construction, so the table it names must still be alive
    // when a name is analysed.
    return analyseName(surname, givenName, m_sancai);
}

Result<AcrosticPoem> BuiltInFortunes::acrostic(std::string_view characters, int length,
                                               HidePosition position) const {
    // m_poems may be null; the method does not check it, and acrosticPoem turns null into its
    // no-library error.
    return acrosticPoem(characters, length, position, m_poems);
}

}  // namespace nwb
