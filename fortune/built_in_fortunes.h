// The fortune lookups answered from the program's own rules and tables; every answer is marked
// "（本机推算）" (see builtInMark).
//
// Threads: the lookups are const and keep no state of their own; they may be asked from any
// thread at once, as far as the poem line source allows it (PoemLibraryLines does).
#pragma once

#include "evaluation/sancai.h"
#include "fortune/fortune_source.h"

namespace nwb {

class BuiltInFortunes final : public FortuneSource {
public:
    // `sancai` gives the three-talent verdicts of the name analysis; `poems` the lines of the
    // acrostics (null: no poem library is installed, and the acrostic says so). Both must outlive
    // the lookups.
    explicit BuiltInFortunes(const SancaiTable& sancai, const PoemLineSource* poems = nullptr)
        : m_sancai(sancai), m_poems(poems) {}

    Result<std::string> zodiacPairing(std::string_view mine, std::string_view other) const override;
    Result<std::string> bloodPairing(std::string_view mine, std::string_view other) const override;
    Result<StarPairing> constellationPairing(std::string_view mine, std::string_view other) const override;
    Result<NumberLuck> numberLuck(std::string_view number, NumberKind kind) const override;
    Result<FingerprintReading> fingerprint(std::string_view code) const override;
    // See boyGirlForecast: this never fails.
    Result<std::string> boyOrGirl(std::string_view motherName, std::string_view ageText,
                                  std::string_view monthText) const override;
    Result<std::string> nameAnalysis(std::string_view surname, std::string_view givenName) const override;
    Result<AcrosticPoem> acrostic(std::string_view characters, int length,
                                  HidePosition position) const override;

private:
    const SancaiTable& m_sancai;
    const PoemLineSource* m_poems;
};

}  // namespace nwb
