#include "remote/text_extraction.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb::remote {
namespace {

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
        {"姓𬌗名䶮。", "𬌗名", "。", "䶮"},
    };
    for (const Case& c : cases) EXPECT_EQ(textBetween(c.text, c.start, c.end), c.expected) << c.text;
}

TEST(AllTextsBetween, FindsEveryShortestMatchLineByLine) {
    const std::string page = "<li>one</li><LI>二𬌗</li>\r\n<li>three\n</li>\n<li>four</li>";
    EXPECT_EQ(allTextsBetween(page, "<li>", "</li>"),
              (std::vector<std::string>{"one", "二𬌗", "four"}));  // "three" runs across a line
    EXPECT_EQ(allTextsBetween(page, "<li>", "</li>", "[", "]"),
              (std::vector<std::string>{"[one]", "[二𬌗]", "[four]"}));
    // The markers are patterns once escaped: "." still matches any character.
    EXPECT_EQ(allTextsBetween("a(1)b a(2)b", "a(", ")."), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(allTextsBetween("x", "\\", "y"), std::vector<std::string>{});  // no valid pattern
    // A marker with "|" may match while the text between takes no part: an empty entry.
    EXPECT_EQ(allTextsBetween("ab", "a", "|"), std::vector<std::string>(3, ""));
    // "." takes a whole character, however many bytes it has.
    EXPECT_EQ(allTextsBetween("a𬌗b", "a", "b"), std::vector<std::string>{"𬌗"});
}

TEST(EscapePattern, EscapesTheNineCharactersOnly) {
    EXPECT_EQ(escapePattern("a{b}"), "a\\{b\\}");
    EXPECT_EQ(escapePattern("?*+[](){}.^$|\\"), "\\?\\*\\+\\[\\]\\(\\)\\{\\}.^$|\\");
    EXPECT_EQ(escapePattern("王(𬌗)"), "王\\(𬌗\\)");
}

// The sites' forms are GBK: every byte of the GBK form is escaped, and a character GBK cannot hold
// is sent as a browser sends it.
TEST(PercentCoding, EncodesTheGbkFormAndDecodesOnlyValidEscapes) {
    struct Case {
        const char* from;
        const char* to;
    };
    const Case encoded[] = {
        {"AB", "%41%42"},
        {"\t", "%09"},
        {"王", "%CD%F5"},
        {"乚", "%81%5D"},                                  // a trail byte that is "]" in ASCII
        {"王𬌗", "%CD%F5%26%23%31%38%31%30%31%35%3B"},  // "&#181015;"
        {"a\xFF", "%61%3F"},                               // a byte that is no UTF-8: "?"
    };
    for (const Case& c : encoded) EXPECT_EQ(percentEncode(c.from), c.to) << c.from;
    const Case decoded[] = {
        {"%41b%4a", "AbJ"}, {"plain text", "plain text"}, {"100%", "100%"},     {"%4", "%4"},
        {"%zz%41", "%zzA"}, {"%CD%F5%c3%f7", "王明"},     {"王%CD%F5", "王王"}, {"%FF", "?"},
    };
    for (const Case& c : decoded) EXPECT_EQ(percentDecode(c.from), c.to) << c.from;
    EXPECT_EQ(percentDecode(percentEncode("王明 a")), "王明 a");
}

}  // namespace
}  // namespace nwb::remote
