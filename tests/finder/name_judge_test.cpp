// The finder's judgement of one name: the score by strokes against the engine, the deductions,
// the warnings, the fit and the unlucky-word list.
#include <gtest/gtest.h>

#include <numeric>

#include "evaluation/evaluation_files.h"
#include "evaluation/name_score.h"
#include "finder/finder_data.h"
#include "finder/finder_files.h"
#include "finder/name_judge.h"
#include "generation/character_pools.h"
#include "knowledge/char_meanings.h"
#include "knowledge/text.h"
#include "knowledge/zodiac_radicals.h"
#include "tests/finder/finder_test_support.h"

namespace nwb {
namespace {

TEST(StrokeScore, EqualsTheEngineOverWholePools) {
    const SancaiTable sancai = test::seedSancai();
    NameJudge judge(sancai);
    const std::vector<std::string_view> pool = splitChars(CharacterPools::builtIn().female);
    for (const std::string surname : {"王", "欧阳", "张"}) {
        for (const std::string_view a : pool) {
            const std::string one = surname + std::string(a);
            std::vector<int> strokes;
            for (const std::string_view ch : splitChars(one)) strokes.push_back(judge.givenFacts(ch).kangxi);
            const int surnameLength = static_cast<int>(charCount(surname));
            ASSERT_EQ(scoreFromStrokes(strokes, surnameLength, sancai), scoreNameValue(one, sancai)) << one;
            for (const std::string_view b : pool) {
                const std::string two = one + std::string(b);
                strokes.push_back(judge.givenFacts(b).kangxi);
                ASSERT_EQ(scoreFromStrokes(strokes, surnameLength, sancai), scoreNameValue(two, sancai))
                    << two;
                strokes.pop_back();
            }
        }
    }
}

TEST(NameExplanation, DeductionsAddUpToWhatTheScoreLacks) {
    struct Case {
        const char* name;
        int surnameLength;
        int score;  // with no three-talent row
    };
    const Case cases[] = {
        {"王小明", 1, 88}, {"王明", 1, 65}, {"王宝", 1, 100}, {"欧阳小明", 2, 77}, {"欧阳修", 2, 88}};
    const SancaiTable empty;
    const SancaiTable seeded = test::seedSancai();
    for (const SancaiTable* sancai : {&empty, &seeded}) {
        NameJudge judge(*sancai, CommonChars::firstLevel(), test::fixtureWords());
        for (const Case& c : cases) {
            auto e = judge.explain(std::string(c.name), c.surnameLength, 0);
            ASSERT_TRUE(e) << c.name;
            const ScoreBreakdown& b = e.value().breakdown;
            int taken = b.verdictPoints;
            for (const GridCost& cost : b.grids) taken += cost.points;
            EXPECT_EQ(100 - taken, e.value().score()) << c.name;
            EXPECT_EQ(e.value().score(), scoreNameValue(std::string(c.name), *sancai)) << c.name;
            if (sancai == &empty) {
                EXPECT_EQ(e.value().score(), c.score) << c.name;
            }
        }
    }
    NameJudge judge(empty);
    const auto wang = judge.explain("王小明", 1, 0).value();
    EXPECT_EQ(wang.breakdown.grids[4].number, 9);  // outer grid 9 is 凶
    EXPECT_EQ(wang.breakdown.grids[4].luck, LuckClass::Bad);
    EXPECT_EQ(wang.breakdown.grids[4].points, 12);
    EXPECT_EQ(wang.pinyinText(), "wáng xiǎo míng");
    EXPECT_EQ(wang.plainPinyinText(), "wang xiao ming");
    // Surname and given name each read as such, with the surname's length as given; the warnings
    // hear the given name's reading too (王长明: wáng cháng míng, every syllable in the second tone).
    EXPECT_EQ(judge.explain("欧阳朝阳", 2, 0).value().pinyinText(), "ōu yáng zhāo yáng");
    const auto flat = judge.explain("王长明", 1, 0).value();
    EXPECT_EQ(flat.pinyinText(), "wáng cháng míng");
    ASSERT_FALSE(flat.warnings.empty());
    EXPECT_EQ(flat.warnings.front().kind, WarningKind::SameTone);
    EXPECT_FALSE(judge.explain("王", 1, 0));
    EXPECT_FALSE(judge.explain("王小明", 3, 0));
}

std::vector<WarningKind> kindsOf(const std::vector<NameWarning>& warnings) {
    std::vector<WarningKind> kinds;
    for (const NameWarning& w : warnings) kinds.push_back(w.kind);
    return kinds;
}

TEST(NameWarnings, EachKindWithANameThatHasItAndOneThatDoesNot) {
    const SancaiTable empty;
    NameJudge judge(empty, CommonChars::firstLevel(), test::fixtureWords());
    struct Case {
        const char* name;
        WarningKind kind;
        bool expected;
    };
    const Case cases[] = {
        {"王淼", WarningKind::RareCharacter, true},
        {"王明", WarningKind::RareCharacter, false},
        {"范统", WarningKind::UnluckySound, true},
        {"范明", WarningKind::UnluckySound, false},
        {"杜子腾", WarningKind::UnluckySound, true},
        {"王阳明", WarningKind::SameTone, true},
        {"王小明", WarningKind::SameTone, false},
        {"王望海", WarningKind::AlikeSyllables, true},
        {"王明明", WarningKind::AlikeSyllables, false},
        {"王明王", WarningKind::RepeatedCharacter, true},
        {"王明月", WarningKind::RepeatedCharacter, false},
        {"王爨", WarningKind::HardToWrite, true},
        {"王鑫", WarningKind::HardToWrite, false},
        {"龚䶮", WarningKind::RareCharacter, true},  // 䶮 is outside GBK
    };
    for (const Case& c : cases) {
        auto e = judge.explain(std::string(c.name), 1, 0);
        ASSERT_TRUE(e) << c.name;
        const auto kinds = kindsOf(e.value().warnings);
        EXPECT_EQ(std::find(kinds.begin(), kinds.end(), c.kind) != kinds.end(), c.expected) << c.name;
        for (const NameWarning& w : e.value().warnings) EXPECT_FALSE(w.reason.empty()) << c.name;
    }
    // Exact tones warn strongly; the same syllables in other tones mildly.
    auto strongOf = [&](const char* name) {
        const NameExplanation e = judge.explain(std::string(name), 1, 0).value();
        for (const NameWarning& w : e.warnings)
            if (w.kind == WarningKind::UnluckySound) return w.strong;
        ADD_FAILURE() << name << " has no sound warning";
        return false;
    };
    EXPECT_TRUE(strongOf("范统"));
    EXPECT_FALSE(strongOf("范通"));
}

// The sound check over the built-in list: names that sound like something a child would be teased
// for warn (strongly when the tones match too), ordinary good names draw no warning at all.
TEST(SoundCheck, EmbarrassingNamesWarnAndGoodNamesDoNot) {
    const SancaiTable sancai = test::seedSancai();
    NameJudge judge(sancai);
    struct Case {
        const char* name;
        int surnameLength;
        const char* level;  // "strong", "mild" or "" for no sound warning
    };
    const Case cases[] = {
        {"杜子腾", 1, "strong"},  // 肚子疼: 子 is zǐ in a name, the word's neutral tone matches it
        {"史珍香", 1, "strong"},  // 屎真香
        {"吴望", 1, "strong"},    // 无望
        {"范纯", 1, "mild"},      // 犯蠢 in another tone
        {"吴丽", 1, "mild"},      // 无理 (wú lǐ): same syllables, other tone
        {"王思涵", 1, ""},       {"李明轩", 1, ""}, {"张雨桐", 1, ""},
        {"刘子轩", 1, ""},       {"陈欣怡", 1, ""}, {"欧阳娜娜", 2, ""},
    };
    for (const Case& c : cases) {
        const NameExplanation e = judge.explain(std::string(c.name), c.surnameLength, 0).value();
        std::string level;
        for (const NameWarning& w : e.warnings)
            if (w.kind == WarningKind::UnluckySound) level = std::string(warningLevelKey(w));
        EXPECT_EQ(level, c.level) << c.name;
    }
}

TEST(SoundCheck, AccentMergersAndOrdinaryWords) {
    const std::pair<const char*, const char*> merged[] = {
        {"zhang", "zan"},  {"ning", "lin"},   {"shen", "sen"},  {"cheng", "cen"},
        {"liang", "lian"}, {"guang", "guan"}, {"long", "long"}, {"n", "n"},
    };
    for (const auto& [plain, sound] : merged) EXPECT_EQ(mergedSound(plain), sound) << plain;

    const SancaiTable sancai = test::seedSancai();
    NameJudge judge(sancai);
    auto notes = [&](const char* name) {
        std::vector<std::string> words;
        const NameExplanation e = judge.explain(std::string(name), 1, 0).value();
        for (const NameWarning& w : e.warnings)
            if (w.note) words.push_back(std::string(w.reason));
        return words;
    };
    EXPECT_EQ(notes("李海藻").size(), 1u);  // the given name is a word
    EXPECT_EQ(notes("王子豪").size(), 1u);  // the surname and the first given character are one
    EXPECT_TRUE(notes("王思涵").empty());
}

// Every character the finder or the generator offers has a meaning for naming, and the table's
// feel and quality read as written.
TEST(CharMeanings, EveryOfferedCharacterHasOne) {
    std::string offered = CharacterPools::builtIn().male + CharacterPools::builtIn().female +
                          defaultFinderChars(Gender::Male) + defaultFinderChars(Gender::Female) +
                          charactersOfLines(commonCharsFile());
    for (const std::string_view ch : splitChars(offered)) {
        const CharMeaning* meaning = charMeaning(ch);
        ASSERT_NE(meaning, nullptr) << ch;
        EXPECT_GE(charCount(meaning->text), 8u) << ch;
    }
    EXPECT_EQ(charMeaning("瑶")->feel, GenderFeel::Girl);
    EXPECT_EQ(charMeaning("死")->quality, MeaningQuality::Poor);
    EXPECT_EQ(charMeaning("龘"), nullptr);  // not offered anywhere: no row
    // The set of `nwb best --common`: common, with a meaning, never poor.
    const std::string& common = meaningfulCommonChars();
    EXPECT_GT(charCount(common), 2500u);
    for (const std::string_view ch : splitChars(common))
        ASSERT_NE(charMeaning(ch)->quality, MeaningQuality::Poor) << ch;
}

// One zodiac table for the analysis window, the finder and the report: a character clashes or
// suits by the radical it is filed under, and the warning says it is a custom.
TEST(ZodiacRadicals, CharactersFitByTheirRadical) {
    constexpr int kRat = 0, kSnake = 5;
    EXPECT_EQ(zodiacFitOfChar("红", kSnake).fit, ZodiacFit::Clashes);
    EXPECT_EQ(std::string(zodiacFitOfChar("红", kSnake).component), "纟");
    EXPECT_EQ(zodiacFitOfChar("芳", kSnake).fit, ZodiacFit::Suits);
    EXPECT_EQ(zodiacFitOfChar("琳", kRat).fit, ZodiacFit::Suits);  // 王 as a radical is 玉
    EXPECT_EQ(zodiacFitOfChar("红", -1).fit, ZodiacFit::Neutral);
    ASSERT_NE(zodiacRadicalRow(kSnake), nullptr);
    EXPECT_EQ(std::string(zodiacRadicalRow(kSnake)->animal), "蛇");

    const SancaiTable sancai = test::seedSancai();
    NameJudge judge(sancai);
    judge.setZodiacAnimal(kSnake);
    const NameExplanation e = judge.explain("王红", 1, 0).value();
    const auto clash = std::find_if(e.warnings.begin(), e.warnings.end(),
                                    [](const NameWarning& w) { return w.kind == WarningKind::ZodiacClash; });
    ASSERT_NE(clash, e.warnings.end());
    EXPECT_FALSE(clash->strong);
    EXPECT_NE(std::string(clash->reason).find("民间习俗"), std::string::npos);
}

TEST(UnluckyWords, ReadsTonesAndNamesTheFaultyLine) {
    auto words = parseUnluckyWords(
        "word\tpinyin\tcategory\n# note\n\n驴粪\tlü2 fen4\tdung\n死\tsi3\tdeath\n屎壳郎\tshi3 ke5 "
        "lang2\tanimal\r\n");
    ASSERT_TRUE(words);
    ASSERT_EQ(words.value().size(), 2u);  // the one-syllable word is left out
    EXPECT_EQ(words.value()[0].syllables[0], (Syllable{"lv", 2}));
    EXPECT_EQ(words.value()[1].syllables[1], (Syllable{"ke", 0}));
    EXPECT_EQ(words.value()[1].category, "animal");
    auto bad = parseUnluckyWords("word\tpinyin\tcategory\n饭桶\tfan4 tong3\tinsult\n饭桶\tfan4\tinsult\n");
    ASSERT_FALSE(bad);
    EXPECT_NE(bad.error().find("line 3"), std::string::npos);
    EXPECT_FALSE(parseUnluckyWords("header\n饭桶\tfan4 t0ng3\tx\n"));
    EXPECT_TRUE(parseUnluckyWords(unluckyWordsFile()));
}

TEST(FinderData, FirstLevelCommonCharactersAndDefaultSets) {
    EXPECT_EQ(CommonChars::firstLevel().size(), 3500u);
    EXPECT_TRUE(CommonChars::firstLevel().contains(U'明'));
    EXPECT_FALSE(CommonChars::firstLevel().contains(U'淼'));
    EXPECT_FALSE(CommonChars::firstLevel().contains(U'a'));
    for (Gender gender : {Gender::Male, Gender::Female}) {
        const std::string& set = defaultFinderChars(gender);
        EXPECT_FALSE(set.empty());
        // Every default character comes from the gender's pool.
        for (const std::string_view ch : splitChars(set))
            EXPECT_NE(CharacterPools::builtIn().of(gender).find(ch), std::string::npos) << ch;
    }
}

TEST(BirthFit, MissingElementsOrTheWeakest) {
    // 2024-02-10 08:30: 甲辰 丙寅 甲辰 戊辰, no 金 and no 水.
    const ElementMask missing = favourableElementsOfBirth(BirthMoment{{2024, 2, 10, 8, 30, 0}});
    EXPECT_EQ(elementsText(missing), "金水");
    // A chart without a missing element: its lowest counts.
    BirthChart full = chartOfMoment({2024, 2, 10, 8, 30, 0});
    full.counts = {2, 1, 2, 1, 2};
    EXPECT_EQ(elementsText(favourableElements(full)), "木火");
    EXPECT_EQ(favourableElements(BirthChart{}), 0);
    // The zodiac animal follows the year pillar: 甲辰, the dragon (4); before 立春 2024 still 癸卯's rabbit.
    EXPECT_EQ(zodiacAnimalOfBirth(BirthMoment{{2024, 2, 10, 8, 30, 0}}), 4);
    EXPECT_EQ(zodiacAnimalOfBirth(BirthMoment{{2024, 2, 3, 8, 30, 0}}), 3);

    const SancaiTable empty;
    NameJudge judge(empty);
    auto e = judge.explain("王鑫淼", 1, missing).value();  // 鑫 金, 淼 水
    EXPECT_EQ(elementsText(e.fit), "金水");
    EXPECT_EQ(fitText(e), "补金水");
}

}  // namespace
}  // namespace nwb
