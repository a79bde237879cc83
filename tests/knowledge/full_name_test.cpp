// FullName: the surname decided once, invalid shapes refused.
#include "knowledge/full_name.h"

#include <gtest/gtest.h>

namespace nwb {
namespace {

TEST(FullName, FromTextSplitsAtTheKnownSurnameElseByTheShape) {
    const struct {
        const char* text;
        int surnameChars;
        const char* surname;
        const char* given;
    } cases[] = {
        {"王小明", 0, "王", "小明"},     {"王明", 0, "王", "明"},         {"欧阳修", 0, "欧阳", "修"},
        {"欧阳朝阳", 0, "欧阳", "朝阳"}, {"司马光", 1, "司", "马光"},      // the known surname wins
        {"上官昂", 2, "上官", "昂"},     {"王傲玉兰", 1, "王傲", "玉兰"},  // 1 + 3 does not fit
        {"王明", 2, "王", "明"},                                           // 2 + 0 does not fit
        {"龚䶮", 0, "龚", "䶮"},                                           // outside GBK
    };
    for (const auto& c : cases) {
        const auto name = FullName::fromText(c.text, c.surnameChars);
        ASSERT_TRUE(name) << c.text;
        EXPECT_EQ(name.value().text(), c.text);
        EXPECT_EQ(name.value().surname(), c.surname) << c.text;
        EXPECT_EQ(name.value().givenName(), c.given) << c.text;
        EXPECT_EQ(name.value().surnameLength() + name.value().givenLength(), name.value().length());
    }
}

TEST(FullName, RefusesWhatIsNoFullName) {
    for (const char* text : {"", "王", "王小明明明", "Wang", "王a", "王 明", "王\xff"}) {
        const auto name = FullName::fromText(text, 0);
        ASSERT_FALSE(name) << text;
        EXPECT_EQ(name.error(), "名字须为二到四个汉字，且每个字都在字库中");
    }
}

TEST(FullName, FromPartsKeepsTheSplitAndRefusesBadParts) {
    const auto name = FullName::fromParts("司", "马光");
    ASSERT_TRUE(name);
    EXPECT_EQ(name.value().surname(), "司");
    EXPECT_EQ(name.value().givenLength(), 2);
    EXPECT_EQ(FullName::fromParts("王", "小明").value(), FullName::fromText("王小明").value());

    const struct {
        const char* surname;
        const char* given;
        const char* error;
    } refused[] = {
        {"", "明", "请输入一到两个汉字的姓氏"}, {"欧阳王", "明", "请输入一到两个汉字的姓氏"},
        {"王", "", "名字须为一到两个汉字"},     {"王", "小明明", "名字须为一到两个汉字"},
        {"王", "m", "名字须为一到两个汉字"},
    };
    for (const auto& c : refused) {
        const auto bad = FullName::fromParts(c.surname, c.given);
        ASSERT_FALSE(bad) << c.surname << c.given;
        EXPECT_EQ(bad.error(), c.error);
    }
}

}  // namespace
}  // namespace nwb
