// The naming modes' core: the combination text and pairs, poem-character pairs, pet names with
// their verdicts, and the English-name tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generation/character_pools.h"
#include "generation/combination_names.h"
#include "generation/english_names.h"
#include "generation/poem_names.h"
#include "generation/small_names.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"
#include "knowledge/text.h"
#include "tests/generation/scripted_random.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::ScriptedRandom;

// All the names of a list, in row order.
std::vector<std::string> allNames(const NamePairs& pairs) {
    std::vector<std::string> names;
    for (std::uint64_t row = 0; row < pairs.size(); ++row) names.push_back(pairs.name(row));
    return names;
}

NamePairs combine(const std::string& surname, const std::string& text) {
    auto pairs = combinationNames(surname, extractNameCharacters(text));
    EXPECT_TRUE(pairs.ok());
    return pairs ? pairs.value() : NamePairs();
}

TEST(CombinationNames, TheInitialTextGives441NamesInTextOrder) {
    const NamePairs pairs = combine("王", "圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇");
    ASSERT_EQ(pairs.size(), 441u);
    EXPECT_EQ(pairs.name(0), "王圣圣");
    EXPECT_EQ(pairs.name(1), "王圣诚");
    EXPECT_EQ(pairs.name(21), "王诚圣");
    EXPECT_EQ(pairs.name(440), "王宇宇");
}

TEST(CombinationNames, ExtractionKeepsWhatIsOutsidePrintableAscii) {
    struct Case {
        const char* text;
        const char* extracted;
    };
    const Case cases[] = {
        {"ab 王 12 李 x!", "王李"},         {"王，李。、\t　", "王，李。、\t　"}, {"only ascii 123", ""},
        {"王\n李\r\n张", "王\r\n李\r\n张"},  // a text box's LF counts as a line break
        {"a䶮b𬌗c", "䶮𬌗"},           // characters outside GBK stay whole
    };
    for (const Case& c : cases) EXPECT_EQ(extractNameCharacters(c.text), c.extracted) << c.text;
}

TEST(CombinationNames, PunctuationAndBlanksAreRemovedButOtherSymbolsArePaired) {
    EXPECT_EQ(allNames(combine("李", "ab 王 12 李 x")),
              (std::vector<std::string>{"李王王", "李王李", "李李王", "李李李"}));
    // "，" "。" and blanks go; "、" stays and is paired like a character; line breaks go.
    const NamePairs punctuated = combine("李", "王，　李。\n、");
    EXPECT_EQ(punctuated.characters(), "王李、");
    EXPECT_EQ(punctuated.size(), 9u);
    // A repeated character gives repeated names.
    const std::vector<std::string> repeated = allNames(combine("李", "王王"));
    EXPECT_EQ(repeated, std::vector<std::string>(4, "李王王"));
    // Nothing to pair gives no names, and an empty surname leaves the given names alone.
    EXPECT_TRUE(combine("李", "abc").empty());
    EXPECT_EQ(combine("", "王").name(0), "王王");
}

TEST(CombinationNames, EveryCharacterIsOnePieceATabAndOnesOutsideGbkToo) {
    const NamePairs pairs = combine("李", "王\t𬌗");
    // Pieces: 王, TAB, 𬌗 (four bytes, one character).
    ASSERT_EQ(pairs.pieceCount(), 3u);
    EXPECT_EQ(pairs.name(1), "李王\t");
    EXPECT_EQ(pairs.name(2), "李王𬌗");
    EXPECT_EQ(pairs.name(8), "李𬌗𬌗");
    EXPECT_EQ(pairs.givenPieces(7), (std::pair<std::string_view, std::string_view>{"𬌗", "\t"}));
}

TEST(CombinationNames, TooManyCharactersAreRefusedWithAMessage) {
    std::string text;
    for (std::size_t i = 0; i <= kMaxPairedCharacters; ++i) text += "王";
    auto pairs = combinationNames("李", text);
    ASSERT_FALSE(pairs.ok());
    EXPECT_NE(pairs.error().find(std::to_string(kMaxPairedCharacters)), std::string::npos);
    text.resize(text.size() - std::string_view("王").size());
    EXPECT_TRUE(combinationNames("李", text).ok());
}

TEST(PoemNames, PairTheCharactersOfThisPoemOnlyInElementOrderEachOnce) {
    // 金 (metal), 林 (wood), 江 (water); punctuation and a character without element dropped.
    auto first = poemNames("王", "林江，金。");
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.value().characters(), "金林江");
    EXPECT_EQ(first.value().size(), 9u);
    EXPECT_EQ(first.value().name(0), "王金金");
    // The same poem again gives the same names; another poem gives its own alone.
    auto second = poemNames("王", "林江，金。");
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value().characters(), "金林江");
    auto other = poemNames("王", "森");
    ASSERT_TRUE(other.ok());
    EXPECT_EQ(other.value().characters(), "森");
    auto none = poemNames("王", "abc?!");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().empty());
}

TEST(SmallNameVerdicts, TheBuiltInTableHoldsThe81TextsAsWritten) {
    const SmallNameVerdicts& table = SmallNameVerdicts::builtIn();
    EXPECT_EQ(table.of(1), "（太极之数）太极之数，万物开泰，生发无穷，利禄亨通。");
    EXPECT_EQ(table.of(14), "（破兆） 家庭缘薄，孤独遭难，谋事不达，悲惨不测。");
    EXPECT_EQ(table.of(21), "（明月中天）光风霁月，万物确立，官运亨通，大搏名利。女性不宜此数。");
    EXPECT_EQ(table.of(41), "（有德） 纯阳独秀，德高望重，和顺畅达，博得名利。此数为最大好运数。　");
    EXPECT_EQ(table.of(81), "（万物回春）最吉之数，还本归元，吉祥重叠，富贵尊荣。");
    for (auto [row, same] : {std::pair{36, 35}, {53, 3}, {69, 68}, {74, 73}})
        EXPECT_EQ(table.of(row), table.of(same));
    for (int row : {3, 6, 24, 41, 42, 48, 53, 55, 60, 77, 78})
        EXPECT_TRUE(table.of(row).ends_with("　")) << row;
    for (int row = 1; row <= 81; ++row) EXPECT_TRUE(table.of(row).starts_with("（")) << row;
    EXPECT_EQ(table.of(0), "");
    EXPECT_EQ(table.of(82), "");
}

TEST(SmallNameVerdicts, AFileWithAMissingRowIsRefused) {
    std::string file = "number\ttext\n";
    for (int row = 1; row <= 81; ++row) {
        if (row != 40) file += std::to_string(row) + "\t（数）文\n";
    }
    auto parsed = SmallNameVerdicts::parse(file);
    ASSERT_FALSE(parsed.ok());
    EXPECT_NE(parsed.error().find("row 40"), std::string::npos);
}

TEST(SmallNames, ThePetDrawUsesTheFixedBoundOverTheCombinedPool) {
    const std::string combined = CharacterPools::builtIn().male + CharacterPools::builtIn().female;
    const auto character = [&](int number) { return charAt(combined, static_cast<std::size_t>(number - 1)); };
    ScriptedRandom random({2, 1, 1307});
    EXPECT_EQ(drawPetCharacter(random), character(2));    // r even: character r / 2 + 1
    EXPECT_EQ(drawPetCharacter(random), character(6));    // r odd: character (r + 9) / 2 + 1
    EXPECT_EQ(drawPetCharacter(random), character(659));  // the last that can come out
    EXPECT_EQ(random.bounds(), std::vector<int>(3, 1307));
}

TEST(SmallNames, ReseedingDiffersWithinOneMillisecondAndRepeatsFromTheSameBase) {
    std::vector<int> first, second;
    ReseedingRandomSource a([] { return std::uint64_t{42}; }), b([] { return std::uint64_t{42}; });
    for (int i = 0; i < 20; ++i) {
        first.push_back(a.uniform(1307));
        second.push_back(b.uniform(1307));
    }
    EXPECT_EQ(first, second);
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 10u);
}

TEST(SmallNames, EachPatternListsItsCountOfRowsInItsForm) {
    const SmallNameVerdicts& verdicts = SmallNameVerdicts::builtIn();
    ReseedingRandomSource random([] { return std::uint64_t{7}; });
    const auto doubled = generatePetNames("王", PetPattern::Doubled, random, verdicts);
    ASSERT_EQ(doubled.size(), 360u);
    for (const PetNameRow& row : doubled) {
        ASSERT_EQ(charCount(row[1]), 2u);
        EXPECT_EQ(charAt(row[1], 0), charAt(row[1], 1));
    }
    EXPECT_EQ(doubled.back()[0], "360");
    const auto little = generatePetNames("王", PetPattern::Little, random, verdicts);
    ASSERT_EQ(little.size(), 300u);
    EXPECT_TRUE(little[0][1].starts_with("小"));
    const auto diminutive = generatePetNames("王", PetPattern::Diminutive, random, verdicts);
    ASSERT_EQ(diminutive.size(), 300u);
    for (const PetNameRow& row : diminutive) EXPECT_EQ(afterLeadingChars(row[1], 1), " 儿");
}

TEST(SmallNames, ARowAddsTheStrokesOfSurnameAndPetName) {
    const SmallNameVerdicts& verdicts = SmallNameVerdicts::builtIn();
    // 贝 counts 7, 王 4: 4 + 7 + 7 = 18.
    const PetNameRow row = petNameRow(3, "王", PetPattern::Doubled, "贝", verdicts);
    // The addition shown is the one judged, the surname's strokes first.
    EXPECT_EQ(row,
              (PetNameRow{"3", "贝贝", "bei bei", "水 水", "4+7+7=18", verdicts.of(18), luckClassOf("18")}));
    const PetNameRow er = petNameRow(1, "王", PetPattern::Diminutive, "花", verdicts);
    EXPECT_EQ(er[4],
              "4+" + std::to_string(kangxiStrokes("花")) + "+8=" + std::to_string(kangxiStrokes("花") + 12));
    // A two-character surname counts the strokes of both its characters (欧 15, 阳 17).
    const PetNameRow twoCharacterSurname = petNameRow(1, "欧阳", PetPattern::Doubled, "贝", verdicts);
    EXPECT_EQ(twoCharacterSurname[4], "15+17+7+7=46");
    EXPECT_EQ(twoCharacterSurname[5], verdicts.of(15 + 17 + 14));
}

TEST(SmallNames, AJudgedNameIsJudgedByItsCharacters) {
    const SmallNameVerdicts& verdicts = SmallNameVerdicts::builtIn();
    struct Case {
        const char* petName;
        const char* elements;
        const char* strokes;
        int total;  // with 王's 4
    };
    const Case cases[] = {
        {"贝", "水", "4+7=11", 11},
        {"贝贝", "水 水", "4+7+7=18", 18},
        {"小宝贝", "水 水 水", "4+3+20+7=34", 34},
        {"花 儿", "木 土", "4+10+8=22", 22},
        {"䶮", "土", "4+20=24", 24},  // outside GBK, one character like any other
    };
    for (const Case& c : cases) {
        auto judged = judgedPetNameRow("王", std::string(c.petName), verdicts);
        ASSERT_TRUE(judged.ok()) << c.petName;
        const PetNameRow& row = judged.value();
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(row[1], std::string(c.petName));
        EXPECT_EQ(row[3], std::string(c.elements)) << c.petName;
        EXPECT_EQ(row[4], c.strokes) << c.petName;
        EXPECT_EQ(row[5], verdicts.of(c.total)) << c.petName;
        EXPECT_EQ(row[6], luckClassOf(std::to_string(c.total))) << c.petName;
    }
    // What is no pet name is refused with a message, never judged as something else.
    for (const std::string& notAPetName :
         std::vector<std::string>{"a小b", "小明明明", std::string(5001, 'x'), "", "　", "䶮\xB0"}) {
        auto refused = judgedPetNameRow("王", notAPetName, verdicts);
        ASSERT_FALSE(refused.ok()) << notAPetName;
        EXPECT_NE(refused.error().find("小名"), std::string::npos);
    }
    // The copied summary: four cells separated by two blanks.
    const PetNameRow row = judgedPetNameRow("王", "贝贝", verdicts).value();
    EXPECT_EQ(petNameSummary(row), "贝贝  bei bei  " + verdicts.of(18) + "  " + row[6]);
}

TEST(EnglishNames, ATableLineKeepsItsFourFields) {
    auto entries = parseEnglishNames(
        "name\ttransliteration\torigin\tmeaning\nAaron\t艾伦\t希伯来\t高山\r\n\nZiv\t日夫\t斯拉夫\t活力\n");
    ASSERT_TRUE(entries.ok());
    EXPECT_EQ(entries.value(), (std::vector<EnglishName>{{"Aaron", "艾伦", "希伯来", "高山"},
                                                         {"Ziv", "日夫", "斯拉夫", "活力"}}));
    auto broken = parseEnglishNames("header\nAaron\t艾伦\t希伯来\n");
    ASSERT_FALSE(broken.ok());
    EXPECT_NE(broken.error().find("line 2"), std::string::npos);
}

TEST(EnglishNames, TheBuiltInTablesHoldTheirEntriesInOrder) {
    const auto& boys = englishNames(Gender::Male);
    const auto& girls = englishNames(Gender::Female);
    ASSERT_EQ(boys.size(), 499u);
    ASSERT_EQ(girls.size(), 390u);
    EXPECT_EQ(boys.front(), (EnglishName{"Aaron", "艾伦", "希伯来", "巍然的高山；受神启示的。"}));
    EXPECT_EQ(boys.back().meaning, "到处充满活力及快乐。");
    EXPECT_EQ(girls.front(), (EnglishName{"Abigail", "艾比盖", "希伯来", "父亲很高兴；得意的父亲"}));
    EXPECT_EQ(girls.back(), (EnglishName{"Zora", "若拉", "斯拉夫", "黎明"}));
    EXPECT_EQ(
        std::count_if(boys.begin(), boys.end(), [](const EnglishName& e) { return e.name == "Valentine"; }),
        2);
}

}  // namespace
}  // namespace nwb
