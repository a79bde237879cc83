#include "knowledge/gbk_text.h"

#include <gtest/gtest.h>

#include "knowledge/utf8.h"

namespace nwb {
namespace {

TEST(GbkText, RoundTripsChineseAndAscii) {
    auto gbk = utf8ToGbk("王小明 Li");
    ASSERT_TRUE(gbk.ok());
    EXPECT_EQ(gbk.value(), "\xCD\xF5\xD0\xA1\xC3\xF7 Li");
    EXPECT_EQ(gbkToUtf8(gbk.value()), "王小明 Li");
}

TEST(GbkText, StrictConversionNamesTheProblem) {
    auto invalid = utf8ToGbk("ab\xFF");
    ASSERT_FALSE(invalid.ok());
    EXPECT_EQ(invalid.error(), "invalid UTF-8 at byte 2");

    auto truncated = utf8ToGbk("王\xE5\xB0");
    EXPECT_FALSE(truncated.ok());

    auto emoji = utf8ToGbk("王😀");
    ASSERT_FALSE(emoji.ok());
    EXPECT_NE(emoji.error().find("no GBK form"), std::string::npos);
}

TEST(GbkText, OverlongFormsSurrogatesAndTooLargeCodePointsAreInvalidUtf8) {
    const char* cases[] = {
        "\xC0\xAF",          // "/" in two bytes
        "\xE0\x80\xAF",      // "/" in three bytes
        "\xF0\x80\x80\xAF",  // "/" in four bytes
        "\xED\xA0\x80",      // high surrogate U+D800
        "\xED\xBF\xBF",      // low surrogate U+DFFF
        "\xF4\x90\x80\x80",  // U+110000
        "\xF5\x80\x80\x80",
    };
    for (const char* bytes : cases) {
        auto converted = utf8ToGbk(std::string("a") + bytes);
        ASSERT_FALSE(converted.ok()) << bytes;
        EXPECT_EQ(converted.error(), "invalid UTF-8 at byte 1") << bytes;
        EXPECT_FALSE(isValidUtf8(bytes)) << bytes;  // the settings file's UTF-8 test agrees
    }
    static_assert(isValidUtf8("\t\x7F\xC2\x80\xF4\x8F\xBF\xBF") && !isValidUtf8("\xC1\xBF"));
    // The last code point before the surrogates is valid UTF-8 that GBK lacks.
    EXPECT_NE(utf8ToGbk("\xED\x9F\xBF").error().find("no GBK form"), std::string::npos);
}

TEST(GbkText, LossyConversionsReplaceWhatCannotBeHeld) {
    EXPECT_EQ(utf8ToGbkLossy("王😀a"), "\xCD\xF5?a");
    EXPECT_EQ(gbkToUtf8("\xCD\xF5\xFF"), "王?");
}

TEST(GbkText, SplitsOneAndTwoByteCharacters) {
    auto chars = splitGbkChars(
        "a\xCD\xF5"
        "b\xD0");  // a 王 b and a lone lead byte at the end
    ASSERT_EQ(chars.size(), 4u);
    EXPECT_EQ(chars[0], "a");
    EXPECT_EQ(chars[1], "\xCD\xF5");
    EXPECT_EQ(chars[2], "b");
    EXPECT_EQ(chars[3], "\xD0");
    EXPECT_EQ(gbkCode(chars[1]), 0xCDF5u);
}

TEST(GbkText, FullAndHalfWidth) {
    std::string wide = toFullWidth("A z!");
    EXPECT_EQ(gbkToUtf8(wide), "Ａ　ｚ！");
    EXPECT_EQ(toHalfWidth(wide), "A z!");
    // Chinese characters whose trail byte looks like ASCII stay untouched both ways.
    std::string withAsciiTrail = "\x81\x41";
    EXPECT_EQ(toFullWidth(withAsciiTrail), withAsciiTrail);
    EXPECT_EQ(toHalfWidth("\xCD\xF5"), "\xCD\xF5");
}

}  // namespace
}  // namespace nwb
