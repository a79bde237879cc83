// nwb combine, small, english and poem-names, run as the real binary.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

class NwbNamingModes : public ::testing::Test {
protected:
    test::NwbRun run(const std::string& arguments) {
        return test::runNwb("--data-dir '" + m_data.path().string() + "' " + arguments);
    }

private:
    test::TemporaryFolder m_data;
};

TEST_F(NwbNamingModes, CombineListsEveryPairInTheListsColumns) {
    const test::NwbRun all = run("combine --surname 王 '圣诚杰泽鹤轩辉皓君玮豪博鼎楷国益佑天南泰宇' --json");
    ASSERT_EQ(all.exitCode, 0) << all.err;
    ASSERT_EQ(all.lines.size(), 441u);
    const nlohmann::json& first = all.lines.front();
    EXPECT_EQ(first["number"], 1);
    EXPECT_EQ(first["name"], "王圣圣");
    for (const char* key : {"pinyin", "elements"}) EXPECT_FALSE(first[key].get<std::string>().empty()) << key;
    // Stroke counts and grids are numbers: 王 4, 圣 (聖) 13.
    EXPECT_EQ(first["strokes"], nlohmann::json({4, 5, 5}));
    EXPECT_EQ(first["kangxi"], nlohmann::json({4, 13, 13}));
    EXPECT_EQ(first["grids"].size(), 5u);
    for (const auto& grid : first["grids"]) EXPECT_TRUE(grid.is_number_integer());
    EXPECT_TRUE(first["score"].is_number());
    EXPECT_EQ(first["pinyin"], "wang sheng sheng");
    EXPECT_EQ(first["pinyinMarked"], "wáng shèng shèng");
    EXPECT_EQ(all.lines.back()["name"], "王宇宇");

    const test::NwbRun plain = run("combine --surname 李 'x 王 1 李 y'");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_EQ(plain.out.substr(0, plain.out.find('\n')).substr(0, 11), "1\t李王王");
}

TEST_F(NwbNamingModes, SmallGeneratesJudgesAndRepeatsWithASeed) {
    const test::NwbRun doubled = run("small --surname 王 --pattern AA --seed 9 --json");
    ASSERT_EQ(doubled.exitCode, 0) << doubled.err;
    ASSERT_EQ(doubled.lines.size(), 360u);
    EXPECT_EQ(run("small --surname 王 --pattern AA --seed 9 --json").out, doubled.out);
    const std::string little = run("small --surname 王 --pattern 小A --seed 9").out;
    EXPECT_EQ(std::count(little.begin(), little.end(), '\n'), 300);

    const test::NwbRun judged = run("small --surname 王 --judge 贝贝 --json");
    ASSERT_EQ(judged.lines.size(), 1u);
    EXPECT_EQ(judged.lines[0]["kangxi"], "4+7+7=18");
    EXPECT_EQ(judged.lines[0]["pet_name"], "贝贝");
}

TEST_F(NwbNamingModes, EnglishAndPoemNames) {
    const test::NwbRun girls = run("english --gender 女 --json");
    ASSERT_EQ(girls.exitCode, 0) << girls.err;
    ASSERT_EQ(girls.lines.size(), 390u);
    EXPECT_EQ(girls.lines.back(), (nlohmann::json{{"number", 390},
                                                  {"name", "Zora"},
                                                  {"chinese", "若拉"},
                                                  {"origin", "斯拉夫"},
                                                  {"meaning", "黎明"}}));

    const test::NwbRun poem = run("--json poem-names --surname 王 --poem '林江，金。'");
    ASSERT_EQ(poem.exitCode, 0) << poem.err;
    ASSERT_EQ(poem.lines.size(), 9u);
    EXPECT_EQ(poem.lines[0]["name"], "王金金");
}

TEST_F(NwbNamingModes, BadInputIsToldOnStandardError) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    const Case cases[] = {
        {"combine --surname abc 王李", "--surname"},
        {"small --surname 王 --pattern BB", "--pattern wants AA"},
        {"small --surname 王", "--pattern or --judge"},
        {"small --surname 王 --judge a小b", "一到三个汉字"},
        {"small --surname 王 --judge 小明明明", "一到三个汉字"},
        {"english --gender x", "--gender wants"},
    };
    for (const Case& c : cases) {
        const test::NwbRun failed = run(c.arguments);
        EXPECT_NE(failed.exitCode, 0) << c.arguments;
        EXPECT_NE(failed.err.find(c.message), std::string::npos) << c.arguments << ": " << failed.err;
    }
}

}  // namespace
}  // namespace nwb
