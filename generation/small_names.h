// Small names (小名): pet names of three fixed patterns, judged by the strokes of the surname and
// the pet name together, with a verdict text and a luck class for the total.
//
// Threads: the functions and SmallNameVerdicts are safe from any thread (the built-in table is read
// once, on first use); a ReseedingRandomSource is used by one thread at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "generation/random_source.h"
#include "knowledge/result.h"

namespace nwb {

enum class PetPattern {
    Doubled,     // 【AA型】: the character twice, 贝贝
    Little,      // 【小A型】: 小 and the character, 小宇
    Diminutive,  // 【A儿型】: the character, a blank, 儿: "花 儿"
};

// How many pet names one generation lists: 360 doubled, 300 of each other pattern.
int petNameCount(PetPattern pattern);

// The verdict texts of the totals 1 to 81 (SmallNameVerdicts). Immutable once made.
class SmallNameVerdicts final {
public:
    // From the verdict table file (UTF-8): a header line "number<TAB>text", then the rows 1 to 81
    // in order, each "N<TAB>text" with the text exactly as shown (trailing blanks kept). Fails,
    // naming the line, when a row is missing, out of order or not well-formed UTF-8.
    static Result<SmallNameVerdicts> parse(std::string_view tsv);

    // The table built into the program (data/small_names/verdicts.tsv).
    static const SmallNameVerdicts& builtIn();

    // The text of a total; "" for any number outside 1 to 81.
    const std::string& of(int total) const;

private:
    std::array<std::string, 81> m_texts;
};

// The random numbers of the pet names: before every number the source is seeded afresh from
// `millis` plus a counter that grows by 100 at each seeding, so two seedings in the same
// millisecond still differ. The program gives the millisecond clock; a fixed base gives a
// reproducible run. Not shared with the generator's source, so its seeded runs stay as they are.
class ReseedingRandomSource final : public RandomSource {
public:
    explicit ReseedingRandomSource(std::function<std::uint64_t()> millis);
    int uniform(int n) override;

    // The milliseconds of the system clock.
    static std::uint64_t clockMillis();

private:
    std::function<std::uint64_t()> m_millis;
    std::uint64_t m_counter = 0;
};

// One character of CombinedPool (MalePool then FemalePool) by the draw rule of drawCharacter, the
// number drawn from 1 to the fixed 1307: only characters 2 to 659 can come out.
std::string drawPetCharacter(RandomSource& random);

// Strokes of a surname: the Kangxi strokes of its characters added up.
int surnameStrokes(std::string_view surname);

// The seven cells of a row of the pet-name list: 序号, 小名, 读音, 五行, 康熙笔画, 评价, 吉凶.
// 康熙笔画 shows the addition that is judged, the surname's characters first: "4+7+7=18".
using PetNameRow = std::array<std::string, 7>;

// The row `number` for the character `c` in the pattern, after `surname`.
PetNameRow petNameRow(int number, std::string_view surname, PetPattern pattern, std::string_view c,
                      const SmallNameVerdicts& verdicts);

// A whole generation: petNameCount rows, numbered from 1, each character drawn by drawPetCharacter.
std::vector<PetNameRow> generatePetNames(std::string_view surname, PetPattern pattern, RandomSource& random,
                                         const SmallNameVerdicts& verdicts);

// The most characters a judged pet name may have.
inline constexpr std::size_t kMaxPetNameCharacters = 3;

// The row "1" for a pet name the user typed: its Chinese characters, blanks between them
// ignored, judged like a generated row. Fails with a message for the user when the text is
// empty, holds anything but Chinese characters with a known stroke count and blanks, or has more
// than kMaxPetNameCharacters characters.
Result<PetNameRow> judgedPetNameRow(std::string_view surname, std::string_view petName,
                                    const SmallNameVerdicts& verdicts);

// What a double click copies: 小名, 读音, 评价 and 吉凶 separated by two blanks.
std::string petNameSummary(const PetNameRow& row);

}  // namespace nwb
