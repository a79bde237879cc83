#include "generation/name_generator.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "evaluation/name_score.h"
#include "generation/numeric_value.h"
#include "knowledge/local_database.h"
#include "knowledge/text.h"
#include "tests/generation/scripted_random.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::ScriptedRandom;

// The three-talent table of a real, newly created database.
const SancaiTable& realSancai() {
    static const SancaiTable table = [] {
        test::TemporaryFolder folder;
        auto database = LocalDatabase::open(folder.path() / "data.dll");
        EXPECT_TRUE(database.ok()) << database.error();
        return SancaiTable(database.value()->allSancaiRows().value());
    }();
    return table;
}

// The parts a generator borrows, owned together for one test.
struct GeneratorRun {
    ElementPools elementPools;
    SeenNames seenNames;
    ScriptedRandom random;
    NameGenerator generator{CharacterPools::builtIn(), realSancai(), elementPools, seenNames, random};

    std::optional<GeneratedEntry> tick(const GeneratorOptions& options, std::vector<int> numbers) {
        for (int n : numbers) random.push(n);
        auto entry = generator.tick(options);
        EXPECT_TRUE(random.exhausted()) << "every scripted number is drawn";
        return entry;
    }
};

GeneratorOptions optionsFor(const char* surname, NameLength length = NameLength::Three) {
    GeneratorOptions options;
    options.surname = surname;
    options.gender = Gender::Female;  // the scripted 2 draws 傲, the pool's second character
    options.length = length;
    return options;
}

TEST(NameGenerator, FixedCharacterCountsCharactersOfTheFullName) {
    struct Case {
        const char* surname;
        int position;
        const char* text;
        NameLength length;
        const char* expected;
    } cases[] = {
        {"王", 2, "玉", NameLength::Three, "王玉傲"},
        {"王", 3, "玉", NameLength::Three, "王傲玉"},
        {"欧阳", 2, "玉", NameLength::Three, "欧玉傲傲"},  // replaces the surname's second character
        {"欧阳", 3, "玉", NameLength::Three, "欧阳玉傲"},
        {"欧阳", 4, "玉", NameLength::Three, "欧阳傲玉"},
        {"王", 3, "玉兰", NameLength::Three, "王傲玉兰"},  // the whole text goes in
        // Characters outside GBK count as one character each, 3 or 4 bytes long.
        {"王", 2, "䶮", NameLength::Three, "王䶮傲"},
        {"欧阳", 4, "𫓧", NameLength::Three, "欧阳傲𫓧"},
        {"王", 2, "玉", NameLength::Two, "王傲"},  // two-character names are never fixed
    };
    for (const auto& c : cases) {
        GeneratorRun run;
        GeneratorOptions options = optionsFor(c.surname, c.length);
        options.fixedCharacter = FixedCharacter{c.position, c.text};
        auto entry = run.tick(options, c.length == NameLength::Three ? std::vector{2, 2} : std::vector{2});
        ASSERT_TRUE(entry) << c.expected;
        EXPECT_EQ(entry->name, c.expected);
        EXPECT_EQ(entry->score, scoreNameValue(entry->name, realSancai()));
        EXPECT_EQ(entry->text(), entry->name + scoreTag(entry->score));
    }
}

TEST(NameGenerator, ThresholdComparesTheScoreWithTolerance) {
    const struct {
        int score;
        double minScore;
        bool passes;
    } cases[] = {
        {90, 90, true},  // "90 分以上" includes 90
        {89, 90, false},      {91, 90, true}, {100, 100, true},        {99, 99.5, false},
        {5, 5, true},         {5, 6, false},  {90, 90.00000005, true},  // within 1e-7: counts as equal
        {90, 90.0001, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passesThreshold(c.score, c.minScore), c.passes) << c.score << " vs " << c.minScore;
    }
}

TEST(ScoreThreshold, ReadsDigitsFullWidthOnesTooAndRefusesAnythingElse) {
    const std::pair<const char*, double> accepted[] = {
        {"90", 90},   {" 88 ", 88}, {"87.5", 87.5},     {"０", 0},
        {"100", 100}, {"９０", 90}, {"８７．５", 87.5}, {"　９０", 90},
    };
    for (const auto& [text, value] : accepted) {
        auto threshold = parseScoreThreshold(text);
        ASSERT_TRUE(threshold.ok()) << text;
        EXPECT_DOUBLE_EQ(threshold.value(), value) << text;
    }
    for (const char* text :
         {"abc", "", " ", "90分", "-1", "+7", "100.5", "1e2", "0x10", ".5", "5.", "９a", "NaN"}) {
        auto refused = parseScoreThreshold(text);
        ASSERT_FALSE(refused.ok()) << text;
        EXPECT_NE(refused.error().find("0 到 100"), std::string::npos) << text;
    }
}

// The scripted numbers of the first three-character female candidate for 王 scoring exactly `score`.
std::optional<std::pair<int, int>> findScripted(int score) {
    const std::string& pool = CharacterPools::builtIn().female;
    const int n = static_cast<int>(charCount(pool));
    for (int a = 2; a <= n; a += 2) {
        for (int b = 2; b <= n; b += 2) {
            ScriptedRandom random({a, b});
            std::string name = "王" + pickGivenPair(pool, {}, {}, ElementPools{}, random);
            if (scoreNameValue(name, realSancai()) == score) return std::pair{a, b};
        }
    }
    return std::nullopt;
}

TEST(NameGenerator, ThresholdListsTheEqualScoreAndDropsTheOneBelow) {
    // The deductions make scores 90 and 91 unreachable (nothing adds up to 9 or 10 points off), so
    // the boundary is shown at 88 and 89, the nearest pair of neighbouring scores names reach.
    const auto at88 = findScripted(88), at89 = findScripted(89);
    ASSERT_TRUE(at88 && at89);
    for (double minScore : {89.0, 89.00000005}) {
        GeneratorRun run;
        GeneratorOptions options = optionsFor("王");
        options.minScore = minScore;
        EXPECT_FALSE(run.tick(options, {at88->first, at88->second})) << "88 is below " << minScore;
        EXPECT_EQ(run.seenNames.size(), 0u) << "a dropped candidate is not recorded";
        auto entry = run.tick(options, {at89->first, at89->second});
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->score, 89);
        EXPECT_EQ(entry->text(), entry->name + "【 89分】");
        EXPECT_EQ(run.seenNames.size(), 1u);
    }
}

TEST(NameGenerator, ThreeCharacterNamesNeverRepeatTwoCharacterNamesMay) {
    GeneratorRun run;
    const GeneratorOptions three = optionsFor("王");
    ASSERT_TRUE(run.tick(three, {2, 4}));
    EXPECT_FALSE(run.tick(three, {2, 4})) << "listed before";
    EXPECT_FALSE(run.seenNames.add(std::string("王傲白")))
        << "the generator recorded the full name without tag";

    run.seenNames.add(std::string("王白傲"));  // recorded by another user of the set (the keep box)
    EXPECT_FALSE(run.tick(three, {4, 2}));

    const GeneratorOptions two = optionsFor("王", NameLength::Two);
    auto first = run.tick(two, {2});
    auto second = run.tick(two, {2});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->text(), second->text());
}

TEST(NameGenerator, SeededRunsRestartWithoutRelistingAndExhaustASmallSpace) {
    // Surname + a restricted first character + a fixed third: as many names as the water pool can
    // give, and no more, however long the runs go and however often they restart.
    ElementPools elementPools;
    SeenNames seenNames;
    SeededRandomSource random(2024);
    GeneratorOptions options = optionsFor("王");
    options.firstElement = Element::Water;
    options.fixedCharacter = FixedCharacter{3, "玉"};
    distributeForRestrictions(options, CharacterPools::builtIn(), elementPools);
    const std::string water = elementPools.pool(Element::Water);
    ASSERT_GT(charCount(water), 10u);

    std::set<std::string> listed;
    for (int restart = 0; restart < 3; ++restart) {  // "停止" then "生成": a new timer run, the same set
        NameGenerator generator(CharacterPools::builtIn(), realSancai(), elementPools, seenNames, random);
        for (int i = 0; i < 5000; ++i) {
            if (auto entry = generator.tick(options)) {
                EXPECT_TRUE(listed.insert(entry->name).second) << entry->name << " listed twice";
                EXPECT_EQ(afterLeadingChars(entry->name, 2), "玉");
                EXPECT_NE(water.find(charAt(entry->name, 1)), std::string::npos);
            }
        }
    }
    // Draws over a pool of n characters reach the 2nd to the (n/2 + 5)-th.
    const std::size_t n = charCount(water);
    EXPECT_EQ(listed.size(), (n + 1) / 2 + 4);
}

TEST(NameGenerator, RestrictionsOnlyShapeThreeCharacterNames) {
    GeneratorRun run;  // element pools left empty
    GeneratorOptions options = optionsFor("王", NameLength::Two);
    options.firstElement = Element::Metal;
    options.secondElement = Element::Metal;
    auto two = run.tick(options, {2});
    ASSERT_TRUE(two);
    EXPECT_EQ(two->name, "王傲");

    options.length = NameLength::Three;  // both characters missing: the surname alone is scored and listed
    auto three = run.tick(options, {});
    ASSERT_TRUE(three);
    EXPECT_EQ(three->name, "王");
    EXPECT_EQ(three->score, 34);
}

TEST(SeenNames, AnswersTrueOnceForEachTextAcrossThreads) {
    SeenNames seen;
    std::atomic<int> fresh{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 2000; ++i) fresh += seen.add("name" + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(fresh.load(), 2000);
    EXPECT_EQ(seen.size(), 2000u);
    EXPECT_TRUE(seen.add(""));
    EXPECT_FALSE(seen.add(""));
}

}  // namespace
}  // namespace nwb
