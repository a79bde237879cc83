#include "knowledge/char_tables.h"

#include <gtest/gtest.h>

#include "knowledge/gbk_codec.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

// Name characters and surnames with what name study needs of them. The Kangxi count is that of
// the form the character has in names: its own where it is a traditional character in its own
// right (周 干 台 郁 欣 修 吁), otherwise its common traditional form (宝 寶, 发 發, 钟 鍾); the
// strokes as written where the dictionary files one short (政 泰 紫 露), the dictionary's glyph
// where it counts more (成 城 盛 晟 建 敬), a radical standing alone its own strokes (龟 龜 16). First
// readings as read today (子 zǐ, 罗 luó, 卓 zhuó, 地 dì).
struct NameCharCase {
    const char* character;
    int kangxi;
    const char* pinyin;
    int tone;
    const char* element;
};

TEST(CharTables, NameCharactersAndSurnames) {
    const NameCharCase cases[] = {
        {"王", 4, "wang", 2, "土"},
        {"李", 7, "li", 3, "木"},
        {"张", 11, "zhang", 1, "金"},
        {"刘", 15, "liu", 2, "金"},
        {"陈", 16, "chen", 2, "金"},
        {"周", 8, "zhou", 1, "金"},
        {"干", 3, "gan", 1, "木"},
        {"台", 5, "tai", 2, "火"},
        {"郁", 13, "yu", 4, "土"},
        {"欣", 8, "xin", 1, "水"},
        {"修", 10, "xiu", 1, "水"},
        {"吁", 6, "xu", 1, "水"},
        {"宝", 20, "bao", 3, "水"},
        {"发", 12, "fa", 1, "水"},
        {"钟", 17, "zhong", 1, "金"},
        {"胜", 12, "sheng", 4, "金"},
        {"政", 9, "zheng", 4, "金"},
        {"泰", 10, "tai", 4, "水"},
        {"紫", 12, "zi", 3, "火"},
        {"露", 21, "lu", 4, "水"},
        {"成", 7, "cheng", 2, "金"},
        {"城", 10, "cheng", 2, "土"},
        {"晟", 11, "sheng", 4, "火"},
        {"敬", 13, "jing", 4, "木"},
        {"夏", 10, "xia", 4, "火"},
        {"秋", 9, "qiu", 1, "金"},
        {"东", 8, "dong", 1, "木"},
        {"黄", 12, "huang", 2, "土"},
        {"兰", 23, "lan", 2, "木"},
        {"刚", 10, "gang", 1, "金"},
        {"泊", 9, "bo", 2, "水"},
        {"珩", 11, "heng", 2, "木"},
        {"翟", 14, "zhai", 2, "金"},
        {"覃", 12, "qin", 2, "木"},
        {"绿", 14, "lv", 4, "木"},
        {"的", 8, "de", 0, "火"},
        {"子", 3, "zi", 3, "水"},
        {"罗", 20, "luo", 2, "火"},
        {"卓", 8, "zhuo", 2, "金"},
        {"地", 6, "di", 4, "土"},
        {"龟", 16, "gui", 1, "木"},
        {"御", 11, "yu", 4, "土"},
        {"涩", 18, "se", 4, "水"},
        {"夕", 3, "xi", 1, "金"},
        // Outside GBK: the name of a Han emperor, and characters added to the standard table.
        {"䶮", 20, "yan", 3, "土"},
        {"𬌗", 10, "he", 2, "木"},
        {"𫓧", 12, "fu", 1, "金"},
    };
    for (const auto& c : cases) {
        const std::string ch = std::string(c.character);
        EXPECT_EQ(kangxiStrokes(ch), c.kangxi) << c.character;
        EXPECT_EQ(pinyinOfChar(ch), c.pinyin) << c.character;
        EXPECT_EQ(toneOfChar(ch), c.tone) << c.character;
        EXPECT_EQ(std::string(elementOfChar(ch)), c.element) << c.character;
    }
    // The numerals count their value; 三 高 伟 罗 have their counts.
    for (const auto& [character, kangxi] : {std::pair{"四", 4},
                                            {"九", 9},
                                            {"十", 10},
                                            {"三", 3},
                                            {"高", 10},
                                            {"伟", 11},
                                            {"罗", 20},
                                            {"欧", 15},
                                            {"阳", 17}})
        EXPECT_EQ(kangxiStrokes(std::string(character)), kangxi) << character;
}

TEST(CharTables, CharactersOutsideTheTablesCountNothing) {
    EXPECT_EQ(kangxiStrokes("\xA3\xC1"), 0);  // full-width A
    EXPECT_EQ(kangxiStrokes("ab"), 0);
    EXPECT_EQ(kangxiStrokes(std::string("王小")), 0);  // several characters match no row
    EXPECT_EQ(kangxiStrokes(""), 0);
    EXPECT_EQ(elementOfChar("\xA3\xC1"), "");
}

TEST(CharTables, Elements) {
    const std::pair<const char*, const char*> cases[] = {
        {"文", "水"}, {"章", "火"}, {"自", "火"}, {"引", "土"},
        {"王", "土"}, {"干", "木"}, {"丁", "火"}, {"刀", "金"},
    };
    for (const auto& [character, element] : cases)
        EXPECT_EQ(std::string(elementOfChar(std::string(character))), element) << character;
}

TEST(CharTables, ModernStrokeCounts) {
    const std::pair<const char*, int> cases[] = {{"啊", 10}, {"阿", 7}, {"王", 4}, {"张", 7},
                                                 {"刘", 6},  {"宝", 8}, {"鑫", 24}};
    for (const auto& [character, strokes] : cases)
        EXPECT_EQ(simplifiedStrokes(std::string(character)), strokes) << character;
    EXPECT_EQ(simplifiedStrokes("䶮"), 9);
    EXPECT_EQ(simplifiedStrokes("Ａ"), -1);  // full-width letter
    EXPECT_EQ(simplifiedStrokes("abc"), -1);
    EXPECT_EQ(simplifiedStrokes("\xE7"), -1);  // a character cut short
    EXPECT_EQ(simplifiedStrokes("王明"), -1);
    EXPECT_EQ(simplifiedStrokes(""), -1);
}

// Every character of GB2312 (the characters of its two-byte codes) has all four values.
TEST(CharTables, EveryGb2312CharacterHasItsData) {
    int missing = 0;
    for (unsigned lead = 0xB0; lead <= 0xF7; ++lead) {
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail >= 0xFA) continue;  // unassigned codes
            const char code[] = {static_cast<char>(lead), static_cast<char>(trail)};
            const std::string ch = gbkToUtf8(std::string_view(code, 2));
            const bool complete = simplifiedStrokes(ch) > 0 && kangxiStrokes(ch) > 0 &&
                                  !pinyinOfChar(ch).empty() && !elementOfChar(ch).empty();
            if (!complete) ADD_FAILURE() << "incomplete row for " << ch << " " << ++missing;
            if (missing > 10) return;
        }
    }
}

TEST(CharTables, PinyinLine) {
    EXPECT_EQ(pinyinLine(std::string("王小明"), true), "wang xiao ming ");
    EXPECT_EQ(pinyinLine(std::string("王小明"), false), "wangxiaoming");
    EXPECT_EQ(pinyinLine(std::string("李A 1"), false), "liA 1");
    EXPECT_EQ(pinyinLine(std::string("绿"), false), "lv");
    EXPECT_EQ(pinyinLine("", true), "");
}

TEST(CharTables, LineOperationsByNameLength) {
    EXPECT_EQ(std::string(charElementsLine(std::string("王小明"))),
              std::string(elementOfChar(std::string("王")) + "-" + elementOfChar(std::string("小")) + "-" +
                          elementOfChar(std::string("明"))));
    EXPECT_EQ(kangxiStrokesLine(std::string("欧阳小明")), "15-17-3-8");
    EXPECT_EQ(simplifiedStrokesLine(std::string("王明")), "4-8");
    EXPECT_EQ(charElementsLine("欧阳小明").size(), 4u * 3 + 3);  // four one-character elements
    EXPECT_EQ(charElementsLine(std::string("欧阳小明明")), "");
    EXPECT_EQ(kangxiStrokesLine(std::string("王")), "");
    EXPECT_EQ(kangxiStrokesLine("龚䶮"), "22-20");
}

// A Chinese character is one the table holds, counted as one character however many bytes it
// takes; anything else is not.
TEST(CharTables, ChineseCharacterTest) {
    const std::pair<const char*, bool> cases[] = {{"王", true},  {"䶮", true},   {"𬌗", true},
                                                  {"王a", true}, {" 王", false}, {"a", false},
                                                  {"，", false}, {"", false},    {"\xE7", false}};
    for (const auto& [text, chinese] : cases) EXPECT_EQ(isHanzi(text), chinese) << text;
}

TEST(CharTables, ElementOfNumber) {
    const std::pair<int, const char*> cases[] = {{1, "木"}, {2, "木"},  {3, "火"}, {4, "火"},
                                                 {5, "土"}, {6, "土"},  {7, "金"}, {8, "金"},
                                                 {9, "水"}, {10, "水"}, {0, ""},   {11, ""}};
    for (const auto& [number, element] : cases)
        EXPECT_EQ(std::string(elementOfNumber(number)), element) << number;
}

}  // namespace
}  // namespace nwb
