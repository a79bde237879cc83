// nwb generate, run as the real binary.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "knowledge/text.h"
#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::NwbRun;

class NwbGenerate : public ::testing::Test {
protected:
    // Runs `nwb --data-dir <fresh folder> generate <arguments>`.
    NwbRun generate(const std::string& arguments, const std::string& globalOptions = "") {
        return test::runNwb("--data-dir '" + m_data.path().string() + "' " + globalOptions + " generate " +
                            arguments);
    }

    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

    test::TemporaryFolder m_data;
};

TEST_F(NwbGenerate, SameSeedSameNamesEachWithItsTag) {
    const std::string arguments = "--surname 王 --gender 女 --length 三字 --count 40 --seed 11";
    NwbRun first = generate(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(generate(arguments).out, first.out);
    EXPECT_NE(generate("--surname 王 --gender 女 --length 三字 --count 40 --seed 12").out, first.out);

    const auto names = lines(first.out);
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 40u)
        << "three-character names never repeat";
    for (const auto& line : names) {
        // 王 + two characters, then "【", the score right-aligned in three, "分】".
        ASSERT_GE(charCount(line), 3u + 1 + 3 + 2) << line;
        EXPECT_EQ(charAt(line, 0), "王");
        EXPECT_EQ(charAt(line, 3), "【") << line;
        EXPECT_TRUE(line.ends_with("分】")) << line;
    }
}

TEST_F(NwbGenerate, JsonObjectsHonourTheFilters) {
    NwbRun run = generate(
        "--surname 欧阳 --gender 男 --length 三字 --count 25 --seed 3 --min-score 85 "
        "--element1 木 --fixed 3:玉",
        "--json");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto objects = lines(run.out);
    ASSERT_EQ(objects.size(), 25u);
    for (const auto& line : objects) {
        auto entry = nlohmann::json::parse(line);
        const std::string name = entry["name"], tag = entry["tag"];
        ASSERT_TRUE(entry["score"].is_number_integer()) << line;
        const int score = entry["score"];
        EXPECT_EQ(leadingChars(name, 3), "欧阳玉") << name;  // the full name's third character is fixed
        EXPECT_GE(score, 85) << name;                        // at least the threshold
        EXPECT_NE(tag.find(std::to_string(score)), std::string::npos);
    }
}

TEST_F(NwbGenerate, StopsWithAMessageWhenThePoolsRunOut) {
    // 王 + a metal character + 玉: only as many names as the metal pool can give.
    NwbRun run = generate("--surname 王 --gender 女 --count 500 --seed 5 --element1 金 --fixed 3:玉");
    EXPECT_NE(run.exitCode, 0);
    const auto names = lines(run.out);
    EXPECT_GT(names.size(), 5u);
    EXPECT_LT(names.size(), 500u);
    EXPECT_NE(run.err.find("the pools gave only " + std::to_string(names.size()) + " of the 500 names"),
              std::string::npos)
        << run.err;
}

TEST_F(NwbGenerate, BadArgumentsGiveAMessageAndNonZeroExit) {
    const std::pair<const char*, const char*> cases[] = {
        {"--surname 王 --gender 中 --count 3", "--gender"},
        {"--surname 王 --gender 男 --length 四字 --count 3", "--length"},
        {"--surname 王 --gender 男 --count 0", "--count"},
        {"--surname '' --gender 男 --count 3", "请输入一到两个汉字的姓氏"},
        {"--surname 王 --gender 男 --count 3 --element1 风", "金 木 水 火 土"},
        {"--surname 王 --gender 男 --count 3 --fixed 4:玉", "--fixed"},
        {"--surname 王 --gender 男 --length 二字 --count 3 --element2 水", "three-character"},
        {"--surname 王😀 --gender 男 --count 3", "--surname"},
    };
    for (const auto& [arguments, expected] : cases) {
        NwbRun run = generate(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
        EXPECT_NE(run.err.find(expected), std::string::npos) << arguments << " -> " << run.err;
    }
}

}  // namespace
}  // namespace nwb
