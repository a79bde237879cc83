// The characters of the 通用规范汉字表 that GBK cannot hold (䶮, 𬌗, 𫓧 ...): each has a row of
// the character table, and a name holding one is kept in the saved names and in the settings file
// across a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "knowledge/char_tables.h"
#include "knowledge/gbk_codec.h"
#include "knowledge/local_database.h"
#include "knowledge/settings_file.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

std::vector<std::string> standardCharsOutsideGbk() {
    std::ifstream in(NWB_KNOWLEDGE_TEST_DIR "/standard_chars_outside_gbk.txt");
    std::vector<std::string> chars;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') chars.push_back(line);
    return chars;
}

TEST(StandardCharsOutsideGbk, HaveRowsAndAreKeptInSavedNamesAndSettingsAcrossARestart) {
    const std::vector<std::string> chars = standardCharsOutsideGbk();
    ASSERT_EQ(chars.size(), 276u);
    test::TemporaryFolder folder;
    std::string allOfThem;
    {
        auto db = LocalDatabase::open(folder.path() / "data.dll");
        ASSERT_TRUE(db) << db.error();
        for (const std::string& ch : chars) {
            EXPECT_FALSE(fitsGbk(ch)) << ch;
            EXPECT_TRUE(isHanzi(ch)) << ch;
            EXPECT_GT(kangxiStrokes(ch), 0) << ch;
            EXPECT_GT(simplifiedStrokes(ch), 0) << ch;
            EXPECT_FALSE(pinyinOfChar(ch).empty()) << ch;
            EXPECT_TRUE(db.value()->addSavedName("王" + ch)) << ch;
            allOfThem += ch;
        }
        const SettingsFile settings(folder.path() / "setsoft.ini");
        ASSERT_TRUE(settings.write(kSurnameKey, "𬌗"));
        ASSERT_TRUE(settings.write(kGenderKey, "女"));
        ASSERT_TRUE(settings.write(SettingsKey{"测试", "全部"}, allOfThem));
    }
    auto db = LocalDatabase::open(folder.path() / "data.dll");
    ASSERT_TRUE(db) << db.error();
    auto saved = db.value()->savedNames();
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved.value().size(), chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(saved.value()[i].name, "王" + chars[i]);
    const SettingsFile settings(folder.path() / "setsoft.ini");
    EXPECT_EQ(settings.read(kSurnameKey), "𬌗");
    EXPECT_EQ(settings.read(kGenderKey), "女");
    EXPECT_EQ(settings.read(SettingsKey{"测试", "全部"}), allOfThem);
}

}  // namespace
}  // namespace nwb
