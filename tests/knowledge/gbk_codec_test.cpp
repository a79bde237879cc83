#include "knowledge/gbk_codec.h"

#include <gtest/gtest.h>

#include "knowledge/utf8.h"

namespace nwb {
namespace {

TEST(GbkCodec, TheSystemCanConvert) { EXPECT_TRUE(checkGbkConversion().ok()); }

TEST(GbkCodec, RoundTripsChineseAndAscii) {
    auto gbk = utf8ToGbk("王小明 Li");
    ASSERT_TRUE(gbk.ok());
    EXPECT_EQ(gbk.value(), "\xCD\xF5\xD0\xA1\xC3\xF7 Li");
    EXPECT_EQ(gbkToUtf8(gbk.value()), "王小明 Li");
    // A GBK character outside GB2312 and one whose trail byte is ASCII ("]").
    EXPECT_EQ(utf8ToGbk("琤乚").value(), "\xAC\x62\x81\x5D");
    EXPECT_EQ(gbkToUtf8("\xAC\x62\x81\x5D"), "琤乚");
}

TEST(GbkCodec, TellsWhichTextsFitGbk) {
    struct Case {
        const char* text;
        bool fits;
    };
    const Case cases[] = {
        {"", true},         {"王 a1", true}, {"乚琤", true}, {"䶮", false},
        {"王𬌗", false}, {"𫓧", false},   {"😀", false},   {"ab\xFF", false},  // invalid UTF-8 never fits
    };
    for (const Case& c : cases) EXPECT_EQ(fitsGbk(c.text), c.fits) << c.text;
}

TEST(GbkCodec, StrictConversionNamesTheProblem) {
    auto invalid = utf8ToGbk("ab\xFF");
    ASSERT_FALSE(invalid.ok());
    EXPECT_EQ(invalid.error(), "invalid UTF-8 at byte 2");
    EXPECT_FALSE(utf8ToGbk("王\xE5\xB0").ok());  // cut off
    auto outside = utf8ToGbk("王𬌗");
    ASSERT_FALSE(outside.ok());
    EXPECT_EQ(outside.error(), "the character \"𬌗\" has no GBK form");
}

TEST(GbkCodec, OverlongFormsSurrogatesAndTooLargeCodePointsAreInvalidUtf8) {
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

TEST(GbkCodec, LossyConversionsReplaceWhatCannotBeHeld) {
    EXPECT_EQ(utf8ToGbkLossy("王😀a"), "\xCD\xF5?a");
    EXPECT_EQ(utf8ToGbkLossy("䶮\xFF"), "??");
    EXPECT_EQ(gbkToUtf8("\xCD\xF5\xFF"), "王?");
    EXPECT_EQ(gbkToUtf8("a\xCD"), "a?");  // a lone lead byte at the end
}

}  // namespace
}  // namespace nwb
