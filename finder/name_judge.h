// Judging one name as the finder does: its score grid by grid, the favourable elements it brings,
// its warnings and where it comes from in poetry.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/sancai.h"
#include "evaluation/stroke_score.h"
#include "finder/birth_fit.h"
#include "finder/finder_data.h"
#include "finder/name_warnings.h"
#include "knowledge/full_name.h"
#include "knowledge/pinyin_syllable.h"

namespace nwb {

// A line of classical poetry in which the two given characters stand together, in order.
struct PoemOrigin {
    std::string title;
    std::string author;
    std::string line;
};

// Finds where given names come from in classical poetry: for each pair of given characters (a text
// of two characters, the first then the second) the line that holds them together in that
// order, or nullopt; one answer per pair, in order. Called on the thread that asks for the
// explanations, once with every pair of a table; an empty function finds nothing.
using OriginLookup =
    std::function<std::vector<std::optional<PoemOrigin>>(const std::vector<std::string>& pairs)>;

// Everything the finder says about one name.
struct NameExplanation {
    std::string name;  // full name
    int surnameLength = 1;
    ScoreBreakdown breakdown;
    std::vector<Syllable> readings;   // each character's reading, surname and given name each as such
    std::vector<std::string> pinyin;  // the same readings with their tone marks (UTF-8)
    std::vector<Element> elements;    // each character's element
    std::vector<int> kangxi;          // each character's name-study strokes
    ElementMask favourable = 0;       // what the chart wants; 0 without a chart
    ElementMask fit = 0;              // the favourable elements the given characters bring
    int commonCount = 0;              // given characters among the common ones
    std::vector<NameWarning> warnings;
    std::vector<std::string> meanings;  // each given character's meaning for naming; "" for none
    std::optional<PoemOrigin> origin;

    int score() const { return breakdown.score; }
    std::string givenName() const;        // the characters after the surname
    std::string pinyinText() const;       // the marked readings joined by blanks (UTF-8): "wáng xiǎo míng"
    std::string plainPinyinText() const;  // the readings without marks: "wang xiao ming"
};

// The data a judge uses. Build it once, then share it read-only.
class NameJudge final {
public:
    explicit NameJudge(const SancaiTable& sancai, const CommonChars& common = CommonChars::firstLevel(),
                       const std::vector<UnluckyWord>& words = builtInUnluckyWords());

    // The baby's zodiac animal (0 鼠 … 11 猪, -1 unknown): given characters whose radical the custom
    // says clashes with it are marked, and the name draws a mild warning. Set-up only.
    void setZodiacAnimal(int animal) { m_zodiac = animal; }
    int zodiacAnimal() const { return m_zodiac; }

    // The facts of a given character (one character), read as given names read it (朝 zhāo).
    // Set-up only: not safe while another thread judges.
    FinderChar givenFacts(std::string_view ch);
    // The facts of a surname's characters, each read as the surname is read (曾 zēng).
    std::vector<FinderChar> surnameFacts(std::string_view surname);

    // Explains a full name. Set-up only, like givenFacts.
    NameExplanation explain(const FullName& name, ElementMask favourable, const OriginLookup& origin = {});

    // The same for a text whose first `surnameLength` (1 or 2) characters are the surname (a name
    // read back from a list). Error when the text is not two to four characters the tables know or
    // the surname length does not leave one or two given characters.
    Result<NameExplanation> explain(std::string_view fullName, int surnameLength, ElementMask favourable,
                                    const OriginLookup& origin = {});

    const SoundMatcher& sounds() const { return m_sounds; }
    const SancaiTable& sancai() const { return m_sancai; }

private:
    const SancaiTable& m_sancai;
    const CommonChars& m_common;
    SoundMatcher m_sounds;
    int m_zodiac = -1;
};

// The facts of a full name for the warning check: surname characters, then given ones; the zodiac
// animal names the custom in a clash's warning.
NameFacts nameFacts(const FinderChar* const* chars, int count, int surnameLength, int zodiacAnimal = -1);

// The explanation as lines for the end of the score report and for the command line: the
// points each grid and the verdict cost, the luck classes, the fit, the warnings and the origin.
std::vector<std::string> explanationLines(const NameExplanation& explanation);

// The warnings, notes and given characters' meanings as lines ("【提示】…", "【备注】…",
// "【字义】思：…"): the end of explanationLines, and the section the score report ends with.
std::vector<std::string> warningAndMeaningLines(const NameExplanation& explanation);

// Short texts for tables: luck class of a grid "人格12 凶(-12)", the fit "补金水".
std::string gridCostText(const GridCost& cost);
std::string fitText(const NameExplanation& explanation);

// The given characters' meanings in one line: "思：想念、思考；寓意…  涵：…"; "" when none has one.
std::string meaningsText(const NameExplanation& explanation);

}  // namespace nwb
