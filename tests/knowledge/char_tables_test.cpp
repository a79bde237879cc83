#include "knowledge/char_tables.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

struct StrokeCase {
    const char* character;
    int kangxi;
};

TEST(CharTables, KangxiCountsOfTheTraditionalForm) {
    const StrokeCase cases[] = {
        {"王", 4},  {"李", 7},  {"张", 11}, {"刘", 15}, {"陈", 16}, {"杨", 13}, {"黄", 12}, {"赵", 14},
        {"吴", 7},  {"周", 15}, {"宝", 20}, {"吁", 32}, {"郁", 29}, {"干", 13}, {"台", 18}, {"欣", 11},
        {"修", 13}, {"欧", 15}, {"阳", 17}, {"小", 3},  {"明", 8},  {"三", 3},  {"高", 10}, {"伟", 11},
        {"罗", 20}, {"四", 4},  {"九", 9},  {"十", 10}, {"江", 7},  {"理", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(kangxiStrokes(gbk(c.character)), c.kangxi) << c.character;
}

TEST(CharTables, CharactersOutsideTheTablesCountNothing) {
    EXPECT_EQ(kangxiStrokes("\xA3\xC1"), 0);  // full-width A
    EXPECT_EQ(kangxiStrokes("ab"), 0);
    EXPECT_EQ(kangxiStrokes(gbk("王小")), 0);  // several characters match no row
    EXPECT_EQ(kangxiStrokes(""), 0);
    EXPECT_EQ(elementOfChar("\xA3\xC1"), "");
}

TEST(CharTables, Elements) {
    const std::pair<const char*, const char*> cases[] = {
        {"文", "水"}, {"章", "火"}, {"自", "火"}, {"引", "土"}, {"王", "土"}, {"干", "木"}, {"丁", "火"}, {"刀", "金"},
    };
    for (const auto& [character, element] : cases)
        EXPECT_EQ(gbkToUtf8(elementOfChar(gbk(character))), element) << character;
}

TEST(CharTables, ModernStrokeCounts) {
    const StrokeCase cases[] = {{"啊", 10}, {"阿", 7}, {"王", 4}, {"张", 7}, {"刘", 6}, {"宝", 8}, {"鑫", 24}};
    for (const auto& c : cases) EXPECT_EQ(simplifiedStrokes(gbk(c.character)), c.kangxi) << c.character;
    for (unsigned trail = 0xFA; trail <= 0xFE; ++trail) {
        const char unassigned[] = {'\xD7', static_cast<char>(trail), 0};
        EXPECT_EQ(simplifiedStrokes(unassigned), 0);
    }
    EXPECT_EQ(simplifiedStrokes("\xA3\xC1"), -1);  // full-width letter
    EXPECT_EQ(simplifiedStrokes("abc"), -1);
    EXPECT_EQ(simplifiedStrokes("\xB0"), -1);  // lead byte without its trail
    EXPECT_EQ(simplifiedStrokes(""), -1);
}

TEST(CharTables, EveryGb2312CharacterHasItsData) {
    int missing = 0;
    for (unsigned lead = 0xB0; lead <= 0xF7; ++lead) {
        for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
            if (lead == 0xD7 && trail >= 0xFA) continue;
            const char ch[] = {static_cast<char>(lead), static_cast<char>(trail), 0};
            bool complete = simplifiedStrokes(ch) > 0 && kangxiStrokes(ch) > 0 && !pinyinOfChar(ch).empty() &&
                            !elementOfChar(ch).empty();
            if (!complete) ADD_FAILURE() << "incomplete row for " << gbkToUtf8(ch) << " " << ++missing;
            if (missing > 10) return;
        }
    }
}

TEST(CharTables, HanziTest) {
    EXPECT_TRUE(isHanzi(gbk("王")));
    EXPECT_TRUE(isHanzi(gbk("王abc")));
    EXPECT_FALSE(isHanzi(gbk(" 王")));  // blanks count for the byte test
    EXPECT_FALSE(isHanzi("a"));
    EXPECT_FALSE(isHanzi("\xB0 "));  // one byte once blanks are gone
    EXPECT_FALSE(isHanzi("\xA3\xC1"));
}

TEST(CharTables, PinyinLine) {
    EXPECT_EQ(pinyinLine(gbk("王小明"), true), "wang xiao ming ");
    EXPECT_EQ(pinyinLine(gbk("王小明"), false), "wangxiaoming");
    EXPECT_EQ(pinyinLine(gbk("李A 1"), false), "liA 1");
    EXPECT_EQ(pinyinLine(gbk("绿"), false), "lv");
    EXPECT_EQ(pinyinLine("", true), "");
}

TEST(CharTables, LineOperationsByNameLength) {
    EXPECT_EQ(gbkToUtf8(charElementsLine(gbk("王小明"))), gbkToUtf8(elementOfChar(gbk("王")) + "-" +
                                                                    elementOfChar(gbk("小")) + "-" +
                                                                    elementOfChar(gbk("明"))));
    EXPECT_EQ(kangxiStrokesLine(gbk("欧阳小明")), "15-17-3-8");
    EXPECT_EQ(simplifiedStrokesLine(gbk("王明")), "4-8");
    EXPECT_EQ(charElementsLine(gbk("欧阳小明")).size(), 4u * 2 + 3);
    EXPECT_EQ(charElementsLine(gbk("欧阳小明明")), "");
    EXPECT_EQ(kangxiStrokesLine(gbk("王")), "");
}

TEST(CharTables, ElementOfNumber) {
    const std::pair<int, const char*> cases[] = {{1, "木"}, {2, "木"}, {3, "火"}, {4, "火"}, {5, "土"}, {6, "土"},
                                                 {7, "金"}, {8, "金"}, {9, "水"}, {10, "水"}, {0, ""},  {11, ""}};
    for (const auto& [number, element] : cases) EXPECT_EQ(gbkToUtf8(elementOfNumber(number)), element) << number;
}

}  // namespace
}  // namespace nwb
