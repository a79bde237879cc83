#include "knowledge/name_input.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

struct InputCase {
    const char* text;  // UTF-8; converted to GBK for the check
    bool surname;
    bool single;
    bool fullName;
};

TEST(NameInput, AcceptsOnlyKnownChineseCharactersInTheRightNumber) {
    const InputCase cases[] = {
        {"王", true, true, false},           {"欧阳", true, false, true},
        {"王小明", false, false, true},      {"欧阳小明", false, false, true},
        {"欧阳小明亮", false, false, false}, {"", false, false, false},
        {"Li", false, false, false},         {"12", false, false, false},
        {"王 ", false, false, false},        {" 王", false, false, false},
        {"。。。", false, false, false},     {"ＡＢＣ", false, false, false},
        {"王a", false, false, false},        {"王小明【100分】", false, false, false},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(c.text);
        EXPECT_EQ(checkSurname(text).ok(), c.surname) << c.text;
        EXPECT_EQ(checkSingleCharacter(text).ok(), c.single) << c.text;
        EXPECT_EQ(checkFullName(text).ok(), c.fullName) << c.text;
    }
}

TEST(NameInput, HalfACharacterIsNotACharacter) {
    EXPECT_FALSE(isKnownNameCharacter("\xCD"));  // lead byte of 王 alone
    EXPECT_FALSE(checkSurname(std::string("王") + "\xCD").ok());
    EXPECT_EQ(checkSurname("a").error(), "请输入一到两个汉字的姓氏");
}

}  // namespace
}  // namespace nwb
