// nwb refuses bad input with one plain line, and reports output and input it cannot complete.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/nwb_process.h"

namespace nwb {
namespace {

using test::NwbRun;

// Under AddressSanitizer nwb cannot start with a small address-space limit (its shadow memory)
// nor with a library preloaded ahead of the sanitizer's runtime, so the two tests that need those
// run in the ordinary build only. (The test code itself is not instrumented: NWB_SANITIZED says
// that the program is.)
#if defined(NWB_SANITIZED)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// Runs a bash command line in which NWB stands for the nwb binary; stdout is collected, stderr
// kept apart.
NwbRun runBash(std::string script) {
    const std::string binary = std::string(NWB_BINARY_DIR) + "/nwb";
    for (std::size_t at; (at = script.find("NWB")) != std::string::npos;) script.replace(at, 3, binary);
    test::TemporaryFolder scratch;
    const auto scriptFile = scratch.path() / "run.sh", errFile = scratch.path() / "stderr";
    std::ofstream(scriptFile) << script;
    const std::string command = "bash '" + scriptFile.string() + "' 2>'" + errFile.string() + "'";
    return test::runCommandLine(command, errFile);
}

class NwbRefusals : public ::testing::Test {
protected:
    NwbRun nwb(const std::string& arguments) {
        return test::runNwb("--data-dir '" + m_data.path().string() + "' " + arguments);
    }
    std::string dataDir() const { return "--data-dir '" + m_data.path().string() + "'"; }

    static void expectOneErrorLine(const NwbRun& run, const std::string& hint, const std::string& what) {
        EXPECT_NE(run.exitCode, 0) << what;
        EXPECT_NE(run.err.find(hint), std::string::npos) << what << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << ": " << run.err;
    }

    test::TemporaryFolder m_data;
};

TEST_F(NwbRefusals, BadArgumentsAreRefusedWithTheAcceptedRange) {
    const std::string generate = "generate --gender 女 --count 3 ";
    const std::pair<std::string, std::string> cases[] = {
        {"score 。。。", "名字须为二到四个汉字"},
        {"score ＡＢＣ", "名字须为二到四个汉字"},
        {"score 王", "名字须为二到四个汉字"},
        {"report 王小 明 --birth '2012 05 12 12 12'",
         "明"},  // a stray argument: the parser's words, one line
        {generate + "--surname 王 --fixed 2:玉玉", "请输入一个汉字"},
        {generate + "--surname 王 --fixed '2: 玉'", "请输入一个汉字"},
        {generate + "--surname '王 '", "请输入一到两个汉字的姓氏"},
        {generate + "--surname a --fixed 3:玉", "请输入一到两个汉字的姓氏"},
        {generate + "--surname 王 --seed -1", "from 0 to 18446744073709551615"},
        {generate + "--surname 王 --seed 99999999999999999999999", "from 0 to 18446744073709551615"},
        {"generate --gender 女 --surname 王 --count 99999999999999999999999", "from 1 to 1000000000"},
        {"generate --gender 女 --surname 王 --count 0", "from 1 to 1000000000"},
        {generate + "--surname 王 --min-score NaN", "0 到 100 之间的数"},
        {generate + "--surname 王 --min-score inf", "0 到 100 之间的数"},
        {generate + "--surname 王 --min-score 101", "0 到 100 之间的数"},
        {generate + "--surname 王 --min-score ''", "0 到 100 之间的数"},
        {generate + "--surname 王 --element1 ''", "one of 金 木 水 火 土"},
        {"generate --surname 王 --gender 其他 --count 1", "--gender wants 男 or 女"},
        {"terms --from 2147483647 --to 2147483647", "from 1 to 9999"},
        {"terms 0", "from 1 to 9999"},
        {"score \"$(printf 'a\\300\\257')\"", "invalid UTF-8"},
        {"score \"$(printf '\\355\\240\\200')\"", "invalid UTF-8"},
        {"frobnicate 1", "unknown command \"frobnicate\""},
        {"best --surname 王 --chars 明华 --fixed 1:", "--fixed wants one character"},
        {"combine --surname 王 abc", "holds no Chinese character"},
        {"poem-names --surname 王 --poem 'abc, 123'", "holds no Chinese character"},
        {"month 2024-4294967302", "not a month"},
        {"month \"$(printf '2024\\n-05')\"", "not a month"},
        {"clock 4294967302:00:00", "not a time of day"},
        {"poets 4294967302", "the dynasty"},
        {"", "a command is required"},
    };
    for (const auto& [arguments, hint] : cases) {
        NwbRun run = nwb(arguments);
        expectOneErrorLine(run, hint, arguments);
        EXPECT_TRUE(run.out.empty()) << arguments << ": " << run.out;
        EXPECT_EQ(run.err.find("Run with --help"), std::string::npos) << run.err;
    }
}

TEST_F(NwbRefusals, ErrorLinesQuoteAtMostFortyCharactersOfTheInput) {
    const std::string longSeed(200, '7');
    NwbRun run = nwb("generate --surname 王 --gender 女 --count 1 --seed " + longSeed + "x");
    expectOneErrorLine(run, "--seed wants a whole number", "long seed");
    EXPECT_NE(run.err.find("\"" + std::string(40, '7') + "…\""), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(std::string(41, '7')), std::string::npos) << run.err;
    for (const std::string command : {"month ", "clock "}) {
        NwbRun repeated = nwb(command + std::string(10000, '1'));
        expectOneErrorLine(repeated, "not a", command);
        EXPECT_EQ(repeated.err.find(std::string(41, '1')), std::string::npos) << repeated.err;
    }
}

TEST_F(NwbRefusals, ATypedScoreTagIsNotTrusted) {
    NwbRun score = nwb("--json score 王小明");
    ASSERT_EQ(score.exitCode, 0) << score.err;
    const std::string expected = "王小明     总分：" + std::string(score.lines.at(0)["tag"]).substr(3, 3);
    for (const char* typed : {"'王小明【100分】'", "'王小明【abc'", "王小明"}) {
        NwbRun run = nwb(std::string("--json report ") + typed + " --birth '2012 05 12 12 12'");
        ASSERT_EQ(run.exitCode, 0) << typed << ": " << run.err;
        EXPECT_EQ(run.lines.at(0)["text"], expected) << typed;
    }
}

TEST_F(NwbRefusals, OutputThatCannotBeWrittenIsAnError) {
    const std::string generate = dataDir() + " generate --surname 王 --gender 女 --count 20000 --seed 1";
    const std::pair<std::string, std::string> cases[] = {
        {"NWB " + generate + " > /dev/full", "No space left on device"},
        {"NWB " + dataDir() + " terms 2012 > /dev/full", "No space left on device"},
        // A service on a port nobody could learn ends at once (timeout's 124 would fail the case).
        {"timeout 20 NWB " + dataDir() + " serve --port 0 > /dev/full", "No space left on device"},
        {"NWB " + dataDir() + " pillars - < <(echo 2012-05-12 12:00:00) > /dev/full",
         "No space left on device"},
        {"NWB " + generate + " | head -c 10 > /dev/null; exit ${PIPESTATUS[0]}", "Broken pipe"},
        {"NWB " + dataDir() +
             " lunar --from 1901-02-19 --to 2048-12-31 | head -c 10 > /dev/null; "
             "exit ${PIPESTATUS[0]}",
         "Broken pipe"},
    };
    for (const auto& [script, hint] : cases) {
        NwbRun run = runBash(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.err.find("cannot write the output: " + hint), std::string::npos)
            << script << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << script << ": " << run.err;
    }
}

TEST_F(NwbRefusals, StandardInputThatCannotBeReadIsAnErrorNotTheEnd) {
    if (kAddressSanitizer) GTEST_SKIP() << "needs the ordinary build";
    const std::string cases[] = {
        "NWB pillars - < /",  // a folder: reading fails at once
        "NWB chart - < /",
        // A line that does not fit into memory.
        "ulimit -v 300000; (echo '2012-05-12 12:00:00'; head -c 400000000 /dev/zero) | NWB pillars -",
    };
    for (const std::string& script : cases) {
        NwbRun run = runBash(script);
        EXPECT_EQ(run.exitCode, 1) << script;
        EXPECT_NE(run.err.find("cannot read standard input"), std::string::npos) << script << ": " << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << script << ": " << run.err;
    }
}

TEST_F(NwbRefusals, WithoutAGbkConverterNothingRuns) {
    if (kAddressSanitizer) GTEST_SKIP() << "needs the ordinary build";
    NwbRun run = runBash("LD_PRELOAD='" NWB_BINARY_DIR "/tests/libno_gbk_iconv.so' NWB " + dataDir() +
                         " score 王小明");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot convert between UTF-8 and GBK"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST_F(NwbRefusals, AReadOnlyDataFolderServesCommandsThatOnlyRead) {
    NwbRun before = nwb("--json score 王小明");
    ASSERT_EQ(before.exitCode, 0) << before.err;
    test::ReadOnlyFolder readOnly(m_data.path());
    if (!readOnly.ok()) GTEST_SKIP() << "no way to make a folder read-only here";
    NwbRun after = nwb("--json score 王小明");
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(after.out, before.out);
    NwbRun generated = nwb("generate --surname 王 --gender 女 --count 2 --seed 1");
    EXPECT_EQ(generated.exitCode, 0) << generated.err;

    test::TemporaryFolder empty;
    test::ReadOnlyFolder emptyReadOnly(empty.path());
    NwbRun refused = test::runNwb("--data-dir '" + empty.path().string() + "' score 王小明");
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("cannot be written"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace nwb
