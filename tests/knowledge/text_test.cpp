#include "knowledge/text.h"

#include <gtest/gtest.h>

namespace nwb {
namespace {

TEST(Text, CountsAndSplitsCharactersNotBytes) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> chars;
    };
    const Case cases[] = {
        {"", {}},
        {"a王", {"a", "王"}},
        {"王𬌗䶮", {"王", "𬌗", "䶮"}},  // 3, 4 and 3 bytes
        {"𫓧\xFF"
         "b",
         {"𫓧", "\xFF", "b"}},           // a byte that starts no character is one
        {"\xE7\x8E", {"\xE7", "\x8E"}},  // a cut-off character: its bytes one by one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitChars(c.text), c.chars) << c.text;
        EXPECT_EQ(charCount(c.text), c.chars.size()) << c.text;
    }
}

TEST(Text, FindsCharactersByPosition) {
    const std::string_view name = "欧阳𬌗a";
    EXPECT_EQ(charAt(name, 0), "欧");
    EXPECT_EQ(charAt(name, 2), "𬌗");
    EXPECT_EQ(charAt(name, 3), "a");
    EXPECT_EQ(charAt(name, 4), "");
    EXPECT_EQ(leadingChars(name, 2), "欧阳");
    EXPECT_EQ(afterLeadingChars(name, 2), "𬌗a");
    EXPECT_EQ(leadingChars(name, 9), name);
    EXPECT_EQ(afterLeadingChars(name, 9), "");
}

TEST(Text, ReadsAndWritesCodePoints) {
    struct Case {
        std::string_view ch;
        char32_t codePoint;
    };
    const Case cases[] = {
        {"a", U'a'},
        {"王", 0x738B},
        {"䶮", 0x4DAE},
        {"𬌗", 0x2C317},
        {"𫓧", 0x2B4E7},
        {"", 0},
        {"王a", 0},  // not exactly one character
        {"\xFF", kReplacementChar},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codePointOf(c.ch), c.codePoint) << c.ch;
        if (c.codePoint == 0 || c.codePoint == kReplacementChar) continue;
        std::string written;
        appendCodePoint(written, c.codePoint);
        EXPECT_EQ(written, c.ch);
    }
    std::string out;
    appendCodePoint(out, 0xD800);  // a surrogate is no code point
    appendCodePoint(out, 0x110000);
    EXPECT_EQ(out, "\uFFFD\uFFFD");

    const std::string_view text = "a𬌗";
    std::size_t pos = 0;
    EXPECT_EQ(nextCodePoint(text, pos), U'a');
    EXPECT_EQ(nextCodePoint(text, pos), 0x2C317u);
    EXPECT_EQ(pos, text.size());
}

TEST(Text, CheckedUtf8NamesTheBrokenByte) {
    EXPECT_EQ(checkedUtf8("王𬌗").value(), "王𬌗");
    auto broken = checkedUtf8("王\xCD\xF5");  // GBK bytes after a UTF-8 character
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error(), "invalid UTF-8 at byte 3");
}

TEST(Text, FullAndHalfWidth) {
    EXPECT_EQ(toFullWidth("A z!"), "Ａ　ｚ！");
    EXPECT_EQ(toHalfWidth("Ａ　ｚ！"), "A z!");
    // Other characters stay as they are both ways.
    EXPECT_EQ(toFullWidth("王𬌗"), "王𬌗");
    EXPECT_EQ(toHalfWidth("王𬌗。"), "王𬌗。");
}

}  // namespace
}  // namespace nwb
