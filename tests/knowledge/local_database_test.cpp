#include "knowledge/local_database.h"
#include "knowledge/statement_deadline.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <barrier>
#include <fstream>
#include <sstream>
#include <thread>

#include "knowledge/seed_content.h"
#include "knowledge/seed_rows.h"
#include "tests/test_support.h"

namespace nwb {
namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

TEST(LocalDatabase, CreatesMissingFileWithTheBuiltInTexts) {
    test::TemporaryFolder folder;
    auto db = LocalDatabase::open(folder.path() / "data.dll");
    ASSERT_TRUE(db.ok()) << db.error();

    auto one = db.value()->numerologyText("1").value();
    ASSERT_TRUE(one.has_value());
    EXPECT_FALSE(one->title.empty());
    EXPECT_EQ(std::string(one->verdict).rfind("大吉", 0), 0u);
    EXPECT_TRUE(db.value()->numerologyText("81").value().has_value());
    EXPECT_FALSE(db.value()->numerologyText("82").value().has_value());

    auto rows = db.value()->allSancaiRows();
    ASSERT_TRUE(rows.ok());
    EXPECT_EQ(rows.value().size(), 125u);
    auto row = db.value()->sancaiRow(std::string("木火土")).value();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(std::string(row->verdict), "吉");
    EXPECT_FALSE(db.value()->sancaiRow(std::string("木火")).value().has_value());
    // No leftover temporary file beside the database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(LocalDatabase, SavedNamesKeepTableOrderAndSurviveReopening) {
    test::TemporaryFolder folder;
    auto file = folder.path() / "data.dll";
    {
        auto db = LocalDatabase::open(file);
        ASSERT_TRUE(db.ok());
        for (const char* name : {"王小明【 88分】", "李白【100分】", "王小明【 88分】"})
            ASSERT_TRUE(db.value()->addSavedName(std::string(name)).ok());
    }
    auto db = LocalDatabase::open(file);
    ASSERT_TRUE(db.ok());
    auto names = db.value()->savedNames();
    ASSERT_TRUE(names.ok());
    ASSERT_EQ(names.value().size(), 3u);
    EXPECT_EQ(std::string(names.value()[1].name), "李白【100分】");

    ASSERT_TRUE(db.value()->deleteSavedName(names.value()[0].record).ok());
    names = db.value()->savedNames();
    ASSERT_EQ(names.value().size(), 2u);
    EXPECT_EQ(std::string(names.value()[0].name), "李白【100分】");

    ASSERT_TRUE(db.value()->deleteAllSavedNames().ok());
    EXPECT_TRUE(db.value()->savedNames().value().empty());
}

TEST(LocalDatabase, QuotesInTextsAreData) {
    test::TemporaryFolder folder;
    auto db = LocalDatabase::open(folder.path() / "data.dll");
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value()->addSavedName("a'); DROP TABLE mz; --").ok());
    EXPECT_FALSE(db.value()->numerologyText("1' OR '1'='1").value().has_value());
    EXPECT_EQ(db.value()->savedNames().value().at(0).name, "a'); DROP TABLE mz; --");
}

TEST(LocalDatabase, RefusesAndKeepsAFileThatIsNotADatabase) {
    test::TemporaryFolder folder;
    auto file = folder.path() / "data.dll";
    const std::string content(4096, 'x');
    std::ofstream(file, std::ios::binary) << content;

    auto db = LocalDatabase::open(file);
    ASSERT_FALSE(db.ok());
    EXPECT_NE(db.error().find(file.string()), std::string::npos);
    EXPECT_EQ(readFile(file), content);
}

// Runs SQL on `file` through a connection of its own, as another program would.
void runSql(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(LocalDatabase, ProcessesCreatingTheFileAtOnceNeverLoseANameSavedInIt) {
    // Each round several openers find the file missing and build it at the same moment; the one
    // that is in place first must stay, or the names saved through it vanish with it.
    constexpr int kRounds = 5, kOpeners = 6;
    for (int round = 0; round < kRounds; ++round) {
        test::TemporaryFolder folder;
        const auto file = folder.path() / "data.dll";
        std::barrier start(kOpeners);
        std::vector<std::thread> openers;
        for (int i = 0; i < kOpeners; ++i) {
            openers.emplace_back([&, i] {
                start.arrive_and_wait();
                auto db = LocalDatabase::open(file);
                ASSERT_TRUE(db.ok()) << db.error();
                ASSERT_TRUE(db.value()->addSavedName("name " + std::to_string(i)).ok());
            });
        }
        for (auto& opener : openers) opener.join();
        auto db = LocalDatabase::open(file);
        ASSERT_TRUE(db.ok());
        EXPECT_EQ(db.value()->savedNames().value().size(), static_cast<std::size_t>(kOpeners))
            << "round " << round;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
            << "no temporary file stays behind";
    }
}

TEST(LocalDatabase, AnSqliteFileOfAnotherProgramIsRefusedAndLeftUnchanged) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "data.dll";
    runSql(file,
           "CREATE TABLE accounts (owner TEXT, balance INTEGER); INSERT INTO accounts VALUES ('a', 1);");
    const std::string before = readFile(file);
    auto db = LocalDatabase::open(file);
    ASSERT_FALSE(db.ok());
    EXPECT_EQ(db.errorKind(), ErrorKind::Foreign);
    EXPECT_NE(db.error().find("another program"), std::string::npos) << db.error();
    EXPECT_EQ(readFile(file), before);

    // A file holding one of our tables is ours and gets the others.
    test::TemporaryFolder partial;
    runSql(partial.path() / "data.dll",
           "CREATE TABLE mz (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL);");
    auto ours = LocalDatabase::open(partial.path() / "data.dll");
    ASSERT_TRUE(ours.ok()) << ours.error();
    EXPECT_EQ(ours.value()->allSancaiRows().value().size(), 125u);
}

TEST(LocalDatabase, ADanglingLinkIsRefusedNotReplaced) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "data.dll";
    std::filesystem::create_symlink("moved-away.dll", file);
    auto db = LocalDatabase::open(file);
    ASSERT_FALSE(db.ok());
    EXPECT_NE(db.error().find("moved-away.dll"), std::string::npos) << db.error();
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "moved-away.dll"));
}

TEST(LocalDatabase, AFullDiskWhileCreatingIsAnErrorAndLeavesNoFile) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "data.dll";
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Writes past 16 KB fail as on a full disk (EFBIG instead of ENOSPC).
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        auto db = LocalDatabase::open(file);
        const std::string outcome = db.ok() ? "opened" : db.error();
        (void)!::write(report[1], outcome.data(), outcome.size());
        ::_exit(0);
    }
    ::close(report[1]);
    std::string outcome;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) outcome.append(buffer, n);
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    EXPECT_NE(outcome, "opened");
    EXPECT_NE(outcome.find("cannot create the database"), std::string::npos) << outcome;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
}

TEST(LocalDatabase, AFileLockedByAnotherProgramIsInUseAndOpensOnceReleased) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "data.dll";
    ASSERT_TRUE(LocalDatabase::open(file).ok());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto locked = LocalDatabase::open(file, DatabaseOptions{std::chrono::milliseconds(100)});
    ASSERT_FALSE(locked.ok());
    EXPECT_EQ(locked.errorKind(), ErrorKind::Busy);
    EXPECT_NE(locked.error().find("in use by another program"), std::string::npos) << locked.error();
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(LocalDatabase::open(file, DatabaseOptions{std::chrono::milliseconds(100)}).ok());
}

TEST(LocalDatabase, AFailedQueryIsAnErrorAndNotAMissingRow) {
    test::TemporaryFolder folder;
    const auto file = folder.path() / "data.dll";
    auto db = LocalDatabase::open(file);
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.value()->numerologyText("82").ok());
    EXPECT_FALSE(db.value()->numerologyText("82").value().has_value());  // a true "no row"
    runSql(file,
           "ALTER TABLE N81 RENAME COLUMN title TO heading; ALTER TABLE SC RENAME COLUMN lead TO opening;");
    auto reopened = LocalDatabase::open(file);
    ASSERT_TRUE(reopened.ok()) << reopened.error();
    EXPECT_FALSE(reopened.value()->numerologyText("1").ok());
    EXPECT_FALSE(reopened.value()->sancaiRow(std::string("木火土")).ok());
    EXPECT_FALSE(reopened.value()->allSancaiRows().ok());
}

TEST(StatementDeadline, InterruptsAStatementThatRunsPastItsLimit) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    const char* endless =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT max(i) FROM n";
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, endless, -1, &statement, nullptr), SQLITE_OK);
    {
        const StatementDeadline deadline(db, std::chrono::milliseconds(20));
        EXPECT_EQ(sqlite3_step(statement), SQLITE_INTERRUPT);
    }
    sqlite3_finalize(statement);
    // Without a deadline the handler is gone again.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT 1", -1, &statement, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

}  // namespace
}  // namespace nwb

namespace nwb {
namespace {

// Writes the three-talent rows of a seed text into SC, replacing what is there; `edit` changes
// one row's explanation first when set.
void putSancaiRows(const std::filesystem::path& file, std::string_view tsv, bool edit) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM SC", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO SC VALUES (?,?,?,?)", -1, &insert, nullptr);
    const auto rows = parseSeedRows(tsv, 4);
    for (const SeedRow& row : rows.value()) {
        for (int i = 0; i < 4; ++i) {
            std::string text(row[static_cast<std::size_t>(i)]);
            if (edit && i == 3 && row[0] == "木金木") text += "（家里人改过）";
            sqlite3_bind_text(insert, i + 1, text.c_str(), -1, SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

// A database still holding the rows shipped before the verdicts were re-decided gets the new rows;
// one the user edited keeps every row as it was.
TEST(LocalDatabase, ShippedThreeTalentRowsAreUpgradedEditedOnesKept) {
    for (bool edited : {false, true}) {
        test::TemporaryFolder folder;
        const auto file = folder.path() / "data.dll";
        ASSERT_TRUE(LocalDatabase::open(file).ok());
        putSancaiRows(file, previousSancaiSeedTsv(), edited);
        auto db = LocalDatabase::open(file);
        ASSERT_TRUE(db.ok()) << db.error();
        const auto row = db.value()->sancaiRow(std::string("木金木")).value();
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(std::string(row->verdict), edited ? "平" : "凶") << (edited ? "edited" : "as shipped");
        EXPECT_EQ(db.value()->allSancaiRows().value().size(), 125u);
    }
}

}  // namespace
}  // namespace nwb
