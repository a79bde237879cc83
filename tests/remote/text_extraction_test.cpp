#include "remote/text_extraction.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb::remote {
namespace {

using test::gbk;

TEST(TextBetween, CutsBetweenTheFirstMarkersWithoutRegardToCase) {
    struct Case {
        const char* text;
        const char* start;
        const char* end;
        const char* expected;
    };
    const Case cases[] = {
        {"a<B>x</b>y<b>z</b>", "<b>", "</b>", "x"},
        {"a<b>x", "<b>", "</b>", ""},          // no end marker
        {"a x</b>", "<b>", "</b>", ""},        // no start marker
        {"</b><b>x</b>", "<b>", "</b>", "x"},  // the end is looked for after the start only
        {"<td class=\"name\">王明</td>", "class=#引号name#引号>", "</TD>", "王明"},
        {"甲乙丙丁", "乙", "丁", "丙"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textBetween(gbk(c.text), gbk(c.start), gbk(c.end)), gbk(c.expected)) << c.text;
}

TEST(AllTextsBetween, FindsEveryShortestMatchLineByLine) {
    const std::string page = gbk("<li>one</li><LI>二</li>\r\n<li>three\n</li>\n<li>four</li>");
    EXPECT_EQ(allTextsBetween(page, "<li>", "</li>"),
              (std::vector<std::string>{"one", gbk("二"), "four"}));  // "three" runs across a line
    EXPECT_EQ(allTextsBetween(page, "<li>", "</li>", "[", "]"),
              (std::vector<std::string>{"[one]", gbk("[二]"), "[four]"}));
    // The markers are patterns once escaped: "." still matches any character.
    EXPECT_EQ(allTextsBetween("a(1)b a(2)b", "a(", ")."), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(allTextsBetween("x", "\\", "y"), std::vector<std::string>{});  // no valid pattern
    // A marker with "|" may match while the text between takes no part: an empty entry.
    EXPECT_EQ(allTextsBetween("ab", "a", "|"), std::vector<std::string>(3, ""));
    // The second byte of a two-byte character may be "[" (0x5B): it is part of the character.
    const std::string bracketTrail = "\x81[";
    EXPECT_EQ(escapePattern(bracketTrail), bracketTrail);
}

TEST(EscapePattern, EscapesTheNineCharactersOnly) {
    EXPECT_EQ(escapePattern("a{b}"), "a\\{b\\}");
    EXPECT_EQ(escapePattern("?*+[](){}.^$|\\"), "\\?\\*\\+\\[\\]\\(\\)\\{\\}.^$|\\");
}

TEST(PercentCoding, EncodesEveryByteAndDecodesOnlyValidEscapes) {
    EXPECT_EQ(percentEncode("AB"), "%41%42");
    EXPECT_EQ(percentEncode("\t"), "%09");
    EXPECT_EQ(percentEncode(gbk("王")), "%CD%F5");
    EXPECT_EQ(percentDecode("%41b%4a"), "AbJ");
    EXPECT_EQ(percentDecode("plain text"), "plain text");
    EXPECT_EQ(percentDecode("100%"), "100%");
    EXPECT_EQ(percentDecode("%4"), "%4");
    EXPECT_EQ(percentDecode("%zz%41"), "%zzA");
    EXPECT_EQ(percentDecode(percentEncode(gbk("王明"))), gbk("王明"));
}

}  // namespace
}  // namespace nwb::remote
