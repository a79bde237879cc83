// Pet names: the draw, the rows and the verdict table.
#include "generation/small_names.h"

#include <chrono>

#include "generation/character_draw.h"
#include "generation/character_pools.h"
#include "generation/small_name_files.h"
#include "knowledge/char_tables.h"
#include "knowledge/data_file.h"
#include "knowledge/luck_class.h"
#include "knowledge/name_reading.h"
#include "knowledge/number_text.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// The bound of a pet-name draw: fixed, below CombinedPool's 1411 characters.
constexpr int kPetDrawBound = 1307;

// A pet name is read as a given name is (朝朝 zhao zhao, 长长 chang chang), one blank between syllables.
std::string pinyinOf(std::string_view text) {
    std::vector<Syllable> readings;
    for (std::string_view ch : splitChars(text))
        if (isHanzi(ch)) readings.push_back(givenNameReading(ch));
    return plainPinyinText(readings);
}

// The stroke addition that is judged: each character of the surname, then each of the pet name,
// "4+7+7=18".
std::string strokeSum(const std::vector<int>& strokes) {
    std::string text;
    int sum = 0;
    for (int s : strokes) {
        if (!text.empty()) text += '+';
        text += std::to_string(s);
        sum += s;
    }
    if (strokes.size() > 1) text += "=" + std::to_string(sum);
    return text;
}

// Fills 五行, 康熙笔画, 评价 and 吉凶 of a row from its characters.
void fillJudgement(PetNameRow& row, std::string_view surname, const std::vector<std::string_view>& characters,
                   const SmallNameVerdicts& verdicts) {
    std::vector<int> strokes;
    for (std::string_view c : splitChars(surname)) strokes.push_back(kangxiStrokes(c));
    std::string elements;
    for (std::string_view c : characters) {
        if (!elements.empty()) elements += ' ';
        elements += elementOfChar(c);
        strokes.push_back(kangxiStrokes(c));
    }
    int total = 0;
    for (int s : strokes) total += s;
    row[3] = elements;
    row[4] = strokeSum(strokes);
    row[5] = verdicts.of(total);
    row[6] = luckClassOf(std::to_string(total));
}

}  // namespace

int petNameCount(PetPattern pattern) { return pattern == PetPattern::Doubled ? 360 : 300; }

Result<SmallNameVerdicts> SmallNameVerdicts::parse(std::string_view tsv) {
    SmallNameVerdicts table;
    int expected = 1;
    for (const DataRow& row : dataRows(tsv, {.header = true, .comments = false})) {
        const std::string where = "verdict table line " + std::to_string(row.lineNumber);
        if (row.fields.size() != 2 || readWholeNumber<int>(row.fields[0]) != expected)
            return Error{where + ": expected row " + std::to_string(expected)};
        if (expected > 81) return Error{where + ": more than 81 rows"};
        auto verdict = checkedUtf8(row.fields[1]);
        if (!verdict) return Error{where + ": " + verdict.error()};
        table.m_texts[expected++ - 1] = std::move(verdict).value();
    }
    if (expected != 82) return Error{"verdict table: " + std::to_string(expected - 1) + " rows, expected 81"};
    return table;
}

const SmallNameVerdicts& SmallNameVerdicts::builtIn() {
    static const SmallNameVerdicts table = [] {
        auto parsed = parse(smallNameVerdictsFile());
        // A test checks the committed file, so this holds in every build that passed its tests.
        return parsed ? std::move(parsed).value() : SmallNameVerdicts{};
    }();
    return table;
}

const std::string& SmallNameVerdicts::of(int total) const {
    static const std::string none;
    return total >= 1 && total <= 81 ? m_texts[total - 1] : none;
}

ReseedingRandomSource::ReseedingRandomSource(std::function<std::uint64_t()> millis)
    : m_millis(std::move(millis)) {}

int ReseedingRandomSource::uniform(int n) {
    SeededRandomSource seeded(m_millis() + m_counter);
    m_counter += 100;
    return seeded.uniform(n);
}

std::uint64_t ReseedingRandomSource::clockMillis() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

std::string drawPetCharacter(RandomSource& random) {
    static const std::string combined = CharacterPools::builtIn().male + CharacterPools::builtIn().female;
    static const std::vector<std::string_view> characters = splitChars(combined);
    const std::size_t index = drawnCharIndex(random.uniform(kPetDrawBound));
    return index < characters.size() ? std::string(characters[index]) : std::string();
}

int surnameStrokes(std::string_view surname) {
    int strokes = 0;
    for (std::string_view c : splitChars(surname)) strokes += kangxiStrokes(c);
    return strokes;
}

PetNameRow petNameRow(int number, std::string_view surname, PetPattern pattern, std::string_view c,
                      const SmallNameVerdicts& verdicts) {
    PetNameRow row;
    row[0] = std::to_string(number);
    std::vector<std::string_view> characters;
    switch (pattern) {
        case PetPattern::Doubled:
            row[1] = std::string(c) + std::string(c);
            characters = {c, c};
            break;
        case PetPattern::Little:
            row[1] = "小" + std::string(c);
            characters = {"小", c};
            break;
        case PetPattern::Diminutive:
            row[1] = std::string(c) + " " + "儿";
            characters = {c, "儿"};
            break;
    }
    row[2] = pinyinOf(row[1]);
    fillJudgement(row, surname, characters, verdicts);
    return row;
}

std::vector<PetNameRow> generatePetNames(std::string_view surname, PetPattern pattern, RandomSource& random,
                                         const SmallNameVerdicts& verdicts) {
    std::vector<PetNameRow> rows;
    const int count = petNameCount(pattern);
    rows.reserve(count);
    for (int i = 1; i <= count; ++i)
        rows.push_back(petNameRow(i, surname, pattern, drawPetCharacter(random), verdicts));
    return rows;
}

Result<PetNameRow> judgedPetNameRow(std::string_view surname, std::string_view petName,
                                    const SmallNameVerdicts& verdicts) {
    std::vector<std::string_view> characters;
    for (std::string_view c : splitChars(petName)) {
        if (c == " " || c == "　") continue;
        if (kangxiStrokes(c) == 0 || characters.size() == kMaxPetNameCharacters)
            return Error{"小名须是一到三个汉字（可带空格），请重新输入。"};
        characters.push_back(c);
    }
    if (characters.empty()) return Error{"请输入要测算的小名（一到三个汉字）。"};
    PetNameRow row;
    row[0] = "1";
    row[1] = std::string(petName);
    row[2] = pinyinOf(petName);
    fillJudgement(row, surname, characters, verdicts);
    return row;
}

std::string petNameSummary(const PetNameRow& row) {
    return row[1] + "  " + row[2] + "  " + row[5] + "  " + row[6];
}

}  // namespace nwb
