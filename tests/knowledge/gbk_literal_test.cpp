#include "knowledge/gbk_literal.h"

#include <gtest/gtest.h>

#include "knowledge/gbk_text.h"

namespace nwb {
namespace {

std::string encodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// What the compile-time conversion gives, run at run time.
std::optional<std::string> converted(std::string_view utf8) {
    std::string out(utf8.size(), '\0');
    const std::size_t size = gbk_literal::convert(utf8, out.data());
    if (size == std::string_view::npos) return std::nullopt;
    out.resize(size);
    return out;
}

TEST(GbkLiteral, EveryCharacterOfTheTableConvertsAsIconvDoes) {
    ASSERT_GT(std::size(gbk_literal::kGb2312Table), 7000u);
    for (const auto& entry : gbk_literal::kGb2312Table) {
        const std::string utf8 = encodeUtf8(entry.codePoint);
        const auto bytes = converted(utf8);
        ASSERT_TRUE(bytes) << std::hex << static_cast<unsigned>(entry.codePoint);
        EXPECT_EQ(*bytes, utf8ToGbkLossy(utf8)) << std::hex << static_cast<unsigned>(entry.codePoint);
    }
}

TEST(GbkLiteral, LiteralsAreTheGbkOfTheirText) {
    EXPECT_EQ("名字五行属性：王(土)"_gbk, utf8ToGbkLossy("名字五行属性：王(土)"));
    EXPECT_EQ("。请在“宝宝生日”中改正后重新评分"_gbk, utf8ToGbkLossy("。请在“宝宝生日”中改正后重新评分"));
    EXPECT_EQ("【 88分】"_gbk, "\xA1\xBE\x20\x38\x38\xB7\xD6\xA1\xBF");
    EXPECT_EQ("玉"_gbk, "\xD3\xF1");
    EXPECT_EQ("ASCII only 123"_gbk, "ASCII only 123");
    EXPECT_EQ(""_gbk, "");
    EXPECT_EQ(&"金"_gbk, &"金"_gbk) << "one string per literal";
}

TEST(GbkLiteral, TextsOutsideGb2312OrNotUtf8AreRefused) {
    struct Case {
        const char* what;
        std::string_view utf8;
    };
    const Case cases[] = {
        {"a GBK character outside GB2312", "王琤"}, {"a character GBK lacks", "王\xF0\x9F\x98\x80"},
        {"a stray continuation byte", "a\x80"},     {"a cut-off character", "\xE7\x8E"},
        {"an overlong form", "\xC0\xAF"},
    };
    for (const Case& c : cases) EXPECT_FALSE(converted(c.utf8)) << c.what;
}

}  // namespace
}  // namespace nwb
