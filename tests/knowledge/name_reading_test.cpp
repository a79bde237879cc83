#include "knowledge/name_reading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "knowledge/embedded_tables.h"
#include "knowledge/pinyin_syllable.h"
#include "knowledge/text.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(PinyinSyllable, TheMarkGoesOnTheRightVowel) {
    const struct {
        const char* plain;
        int tone;
        const char* marked;
    } cases[] = {
        {"wang", 2, "wáng"}, {"xiao", 3, "xiǎo"}, {"zhou", 1, "zhōu"}, {"gui", 4, "guì"}, {"liu", 2, "liú"},
        {"lv", 4, "lǜ"},     {"nv", 3, "nǚ"},     {"de", 0, "de"},     {"xue", 2, "xué"}, {"m", 1, "m̄"},
        {"er", 2, "ér"},     {"yin", 2, "yín"},   {"wang", 7, "wang"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(markedPinyin(c.plain, c.tone), c.marked) << c.plain << c.tone;
        if (c.tone >= 0 && c.tone <= 4) {
            EXPECT_EQ(readMarkedSyllable(c.marked), (Syllable{c.plain, c.tone})) << c.marked;
        }
    }
    EXPECT_FALSE(readMarkedSyllable(""));
    EXPECT_FALSE(readMarkedSyllable("zēng1"));
    EXPECT_FALSE(readMarkedSyllable("zēngā"));  // two tone marks
}

// Every line of both reading tables is read: one or two characters, as many marked syllables as
// characters, each a known reading.
TEST(NameReadings, EveryTableLineIsRead) {
    for (const auto& [tsv, surnames] : {std::pair{surnameReadingsTsv(), true}, {nameReadingsTsv(), false}}) {
        std::istringstream in{std::string(tsv)};
        int rows = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.empty() || line[0] == '#') continue;
            const std::string characters = std::string(line.substr(0, line.find('\t')));
            EXPECT_TRUE(surnames ? listedSurnameReading(characters).has_value()
                                 : listedGivenNameReading(characters).has_value())
                << line;
            ++rows;
        }
        EXPECT_GT(rows, 50);
    }
}

// How full names are read: the surname as a surname, the given name as a given name, written plain
// (the report's pinyin line) and with tone marks (every other place a person reads a name).
TEST(NameReadings, SurnameAndGivenNameAreEachReadAsSuch) {
    const struct {
        const char* name;
        int surnameChars;  // 0: found from the name
        const char* marked;
    } cases[] = {
        {"曾小明", 0, "zēng xiǎo míng"},  // 曾 céng as a word, zēng as a surname
        {"单田芳", 0, "shàn tián fāng"},
        {"朴树", 0, "piáo shù"},
        {"查良镛", 0, "zhā liáng yōng"},
        {"乐嘉", 0, "yuè jiā"},
        {"罗明", 0, "luó míng"},
        {"卓越", 0, "zhuó yuè"},
        {"任正", 0, "rén zhèng"},
        {"宁静", 0, "nìng jìng"},
        {"薄熙", 0, "bó xī"},
        {"都明", 0, "dū míng"},
        {"哈文", 0, "hǎ wén"},
        {"乜明", 0, "niè míng"},
        {"于谦", 0, "yú qiān"},
        {"於明", 0, "yū míng"},
        {"干宝", 0, "gān bǎo"},
        {"晟明", 0, "chéng míng"},
        {"尉迟恭", 0, "yù chí gōng"},
        {"万俟明", 0, "mò qí míng"},
        {"子车明", 0, "zǐ jū míng"},
        {"夹谷明", 0, "jiá gǔ míng"},
        {"段干木", 0, "duàn gān mù"},
        {"欧阳小明", 0, "ōu yáng xiǎo míng"},
        {"曾单小明", 0, "zēng shàn xiǎo míng"},  // two surname characters, each read as a surname
        {"欧阳修", 2, "ōu yáng xiū"},            // the surname's length as the caller knows it
        {"王子轩", 0, "wáng zǐ xuān"},           // given names read 子 zǐ, never neutral
        {"李晟", 0, "lǐ shèng"},                 // and 晟 shèng
        {"王朝阳", 0, "wáng zhāo yáng"},         // 朝 in a name is the morning
        {"李春朝", 0, "lǐ chūn zhāo"},
        {"张长风", 0, "zhāng cháng fēng"},  // 长 long, not grow
        {"王乐乐", 0, "wáng lè lè"},
        {"李兴华", 0, "lǐ xīng huá"},
        {"王曾", 0, "wáng céng"},  // a given character the table does not list keeps its first reading
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.name);
        EXPECT_EQ(fullNameMarkedPinyin(name, c.surnameChars), c.marked) << c.name;
        const std::vector<Syllable> readings = fullNameReadings(name, c.surnameChars);
        EXPECT_EQ(markedPinyinText(readings), c.marked) << c.name;
        // The plain line drops the marks and nothing else.
        std::string plain;
        for (const Syllable& s : readings) plain += s.plain + ' ';
        if (c.surnameChars == 0) {
            EXPECT_EQ(fullNamePinyinLine(name, true), plain) << c.name;
        }
    }
    EXPECT_EQ(fullNamePinyinLine(std::string("曾小明"), false), "zengxiaoming");
    EXPECT_EQ(plainPinyinText(fullNameReadings(std::string("张长风"))), "zhang chang feng");
    EXPECT_EQ(fullNameMarkedPinyin(std::string("长")), "zhǎng");  // not a full name: the first reading
    EXPECT_EQ(givenNameReading(std::string("朝")), (Syllable{"zhao", 1}));
    EXPECT_FALSE(listedGivenNameReading(std::string("明")));
}

TEST(SurnameReadings, WhatIsNotAFullNameIsWrittenAsBefore) {
    EXPECT_EQ(surnameLength(std::string("王")), 0);
    EXPECT_EQ(surnameLength("ab"), 0);
    EXPECT_EQ(surnameLength(std::string("王a明")), 0);
    EXPECT_EQ(surnameLength(std::string("王小明")), 1);
    EXPECT_EQ(surnameLength(std::string("欧阳小明")), 2);
    EXPECT_EQ(surnameLength(std::string("尉迟恭")), 2);
    EXPECT_EQ(fullNamePinyinLine(std::string("曾"), true), "ceng ");
    EXPECT_EQ(fullNamePinyinLine(std::string("王a明"), false), "wangaming");
    EXPECT_TRUE(fullNameReadings("").empty());
}

}  // namespace
}  // namespace nwb
