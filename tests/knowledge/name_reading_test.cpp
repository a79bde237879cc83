#include "knowledge/name_reading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "knowledge/embedded_tables.h"
#include "knowledge/gbk_text.h"
#include "knowledge/pinyin_syllable.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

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

// Every line of the surname table is read: a surname of one or two characters, as many marked
// syllables as characters, each a known reading.
TEST(SurnameReadings, EveryTableLineIsRead) {
    std::istringstream in{std::string(surnameReadingsTsv())};
    int surnames = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string surname = gbk(line.substr(0, line.find('\t')));
        EXPECT_TRUE(listedSurnameReading(surname)) << line;
        ++surnames;
    }
    EXPECT_GT(surnames, 50);
}

TEST(SurnameReadings, TheSurnameIsReadAsASurname) {
    const std::pair<const char*, const char*> cases[] = {
        {"曾小明", "zeng xiao ming"},  // 曾 céng as a word, zēng as a surname
        {"单田芳", "shan tian fang"},
        {"朴树", "piao shu"},
        {"解放", "xie fang"},
        {"区明", "ou ming"},
        {"查良镛", "zha liang yong"},
        {"翟明", "zhai ming"},
        {"乐嘉", "yue jia"},
        {"尉迟恭", "yu chi gong"},  // the compound surname as a whole
        {"万俟明", "mo qi ming"},
        {"欧阳小明", "ou yang xiao ming"},
        {"王曾", "wang ceng"},                // the given name keeps the first reading
        {"曾单小明", "zeng shan xiao ming"},  // two surname characters, each read as a surname
    };
    for (const auto& [name, reading] : cases) {
        std::string line = fullNamePinyinLine(gbk(name), true);
        ASSERT_FALSE(line.empty()) << name;
        line.pop_back();
        EXPECT_EQ(line, reading) << name;
    }
    EXPECT_EQ(fullNamePinyinLine(gbk("曾小明"), false), "zengxiaoming");
    const auto readings = fullNameReadings(gbk("曾小明"));
    ASSERT_EQ(readings.size(), 3u);
    EXPECT_EQ(readings[0], (Syllable{"zeng", 1}));
    EXPECT_EQ(readings[2], (Syllable{"ming", 2}));
}

TEST(SurnameReadings, WhatIsNotAFullNameIsWrittenAsBefore) {
    EXPECT_EQ(surnameLength(gbk("王")), 0);
    EXPECT_EQ(surnameLength("ab"), 0);
    EXPECT_EQ(surnameLength(gbk("王a明")), 0);
    EXPECT_EQ(surnameLength(gbk("王小明")), 1);
    EXPECT_EQ(surnameLength(gbk("欧阳小明")), 2);
    EXPECT_EQ(surnameLength(gbk("尉迟恭")), 2);
    EXPECT_EQ(fullNamePinyinLine(gbk("曾"), true), "ceng ");
    EXPECT_EQ(fullNamePinyinLine(gbk("王a明"), false), "wangaming");
    EXPECT_TRUE(fullNameReadings("").empty());
}

}  // namespace
}  // namespace nwb
