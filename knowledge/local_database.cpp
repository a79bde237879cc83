// The local database over SQLite: creation, the seed texts and the few queries the program uses.
#include "knowledge/local_database.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "knowledge/file_access.h"
#include "knowledge/seed_content.h"
#include "knowledge/seed_rows.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS mz (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS N81 (num TEXT PRIMARY KEY, title TEXT, verdict TEXT, foundation TEXT, meaning TEXT);
CREATE TABLE IF NOT EXISTS SC (title TEXT PRIMARY KEY, lead TEXT, verdict TEXT, explanation TEXT);
)sql";

// A prepared statement that finalizes itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool prepared() const { return m_rc == SQLITE_OK; }
    void bind(int index, std::string_view text) {
        sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, std::int64_t value) { sqlite3_bind_int64(m_stmt, index, value); }
    int step() { return sqlite3_step(m_stmt); }
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    // Column text as stored (UTF-8).
    std::string textColumn(int column) const {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }
    std::int64_t intColumn(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc;
};

std::string describe(sqlite3* db, const std::filesystem::path& file, const std::string& what) {
    return what + " " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

bool isBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

// SQLite's message for a failed call; Busy when another program holds a lock on the file.
Error sqliteError(sqlite3* db, int rc) {
    return Error{sqlite3_errmsg(db), isBusy(rc) ? ErrorKind::Busy : ErrorKind::Failed};
}

// An SQLite failure as an error of its own kind: a lock held by another program is told apart.
Error failure(sqlite3* db, int rc, const std::filesystem::path& file, const std::string& what) {
    if (isBusy(rc))
        return Error{"the database " + file.string() + " is in use by another program", ErrorKind::Busy};
    return Error{describe(db, file, what)};
}

// Inserts the rows of a seed TSV with `insertSql`, whose parameters are the TSV's columns.
Status insertSeed(sqlite3* db, const char* table, const char* insertSql, std::string_view tsv,
                  std::size_t fieldCount) {
    auto rows = parseSeedRows(tsv, fieldCount);
    if (!rows) return Error{std::string("the built-in texts of ") + table + " are damaged: " + rows.error()};
    Statement insert(db, insertSql);
    if (!insert.prepared()) return sqliteError(db, sqlite3_errcode(db));
    for (const SeedRow& fields : rows.value()) {
        for (std::size_t i = 0; i < fieldCount; ++i) insert.bind(static_cast<int>(i + 1), fields[i]);
        if (int rc = insert.step(); rc != SQLITE_DONE) return sqliteError(db, rc);
        insert.reset();
    }
    return {};
}

// Runs `sql`; the SQLite result code.
int execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// The number of rows of `table`, or an error whose kind is the SQLite result code.
Result<std::int64_t> countRows(sqlite3* db, const char* table) {
    std::string sql = std::string("SELECT count(*) FROM ") + table;
    Statement count(db, sql.c_str());
    if (!count.prepared()) return sqliteError(db, sqlite3_errcode(db));
    if (int rc = count.step(); rc != SQLITE_ROW) return sqliteError(db, rc);
    return count.intColumn(0);
}

// The names of the tables in the file, or an error whose kind is the SQLite result code. This is
// the first read of a file, so it also tells a damaged or foreign file apart.
Result<std::vector<std::string>> tableNames(sqlite3* db) {
    Statement select(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    if (!select.prepared()) return sqliteError(db, sqlite3_errcode(db));
    std::vector<std::string> names;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) names.push_back(select.textColumn(0));
    if (rc != SQLITE_DONE) return sqliteError(db, rc);
    return names;
}

// True when the file is ours: no tables yet, or at least one of ours.
bool holdsOurTables(const std::vector<std::string>& names) {
    if (names.empty()) return true;
    for (const std::string& name : names) {
        if (name == "mz" || name == "N81" || name == "SC") return true;
    }
    return false;
}

bool isComplete(sqlite3* db) {
    auto saved = countRows(db, "mz"), numerology = countRows(db, "N81"), sancai = countRows(db, "SC");
    return saved && numerology && numerology.value() > 0 && sancai && sancai.value() > 0;
}

constexpr const char* kInsertSancai = "INSERT INTO SC (title, lead, verdict, explanation) VALUES (?,?,?,?)";

// Runs `work` inside BEGIN IMMEDIATE … COMMIT, rolling back when it or the COMMIT fails (a full
// disk often shows only at the COMMIT, which writes the pages); the error's kind is the SQLite
// result code.
template <class Work>
Status inTransaction(sqlite3* db, Work&& work) {
    if (int rc = execute(db, "BEGIN IMMEDIATE"); rc != SQLITE_OK) return sqliteError(db, rc);
    Status done = work();
    if (done) {
        if (int rc = execute(db, "COMMIT"); rc != SQLITE_OK) done = sqliteError(db, rc);
    }
    if (!done) execute(db, "ROLLBACK");
    return done;
}

// True when SC holds exactly the rows of the seed text `tsv` (same count, every field equal).
bool sancaiHoldsExactly(sqlite3* db, std::string_view tsv) {
    auto rows = parseSeedRows(tsv, 4);
    auto count = countRows(db, "SC");
    if (!rows || !count || count.value() != static_cast<std::int64_t>(rows.value().size())) return false;
    Statement select(
        db, "SELECT count(*) FROM SC WHERE title = ? AND lead = ? AND verdict = ? AND explanation = ?");
    if (!select.prepared()) return false;
    for (const SeedRow& fields : rows.value()) {
        for (int i = 0; i < 4; ++i) select.bind(i + 1, fields[static_cast<std::size_t>(i)]);
        if (select.step() != SQLITE_ROW || select.intColumn(0) != 1) return false;
        select.reset();
    }
    return true;
}

// A database whose SC rows are exactly the rows shipped before the three-talent verdicts were
// re-decided gets the new rows, in one transaction; one the user edited is left alone, and so is a
// file opened read-only (it keeps its rows until it can be written).
Status upgradeShippedSancai(sqlite3* db) {
    if (previousSancaiSeedTsv() == sancaiSeedTsv() || sqlite3_db_readonly(db, "main") == 1 ||
        !sancaiHoldsExactly(db, previousSancaiSeedTsv()))
        return {};
    return inTransaction(db, [db]() -> Status {
        if (int rc = execute(db, "DELETE FROM SC"); rc != SQLITE_OK) return sqliteError(db, rc);
        return insertSeed(db, "SC", kInsertSancai, sancaiSeedTsv(), 4);
    });
}

// Creates the tables that are missing and fills N81 and SC with the built-in texts when they are
// empty, in one transaction; the error's kind is the SQLite result code. Existing rows are never
// touched, but for the shipped three-talent rows of an earlier version (upgradeShippedSancai).
Status ensureSchemaAndSeed(sqlite3* db) {
    // A complete database is only read, so a read-only file still opens.
    if (isComplete(db)) {
        // An upgrade that cannot be written (a full disk, a lock) leaves the old rows in use; the
        // database still opens, and the next start tries again.
        const Status upgraded = upgradeShippedSancai(db);
        (void)upgraded;
        return {};
    }
    return inTransaction(db, [db]() -> Status {
        if (int rc = execute(db, kSchema); rc != SQLITE_OK) return sqliteError(db, rc);
        auto isEmpty = [db](const char* table) {
            auto rows = countRows(db, table);
            return rows && rows.value() == 0;
        };
        Status done;
        if (isEmpty("N81"))
            done = insertSeed(db, "N81",
                              "INSERT INTO N81 (num, title, verdict, foundation, meaning) VALUES (?,?,?,?,?)",
                              numerologySeedTsv(), 5);
        if (done && isEmpty("SC")) done = insertSeed(db, "SC", kInsertSancai, sancaiSeedTsv(), 4);
        return done;
    });
}

// Builds a new database beside `file` and moves it into place unless a file appeared there
// meanwhile (then that one is kept and the new one dropped), so a crash never leaves a
// half-written data.dll behind and a database in use is never replaced.
Status createDatabase(const std::filesystem::path& file, const DatabaseOptions& options) {
    std::string temporary = file.string() + ".new-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return Error{"cannot create the database " + file.string() + ": " + std::strerror(errno)};
    ::fchmod(fd, 0644);  // mkstemp creates the file private to its owner
    ::close(fd);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    Status built;
    if (rc != SQLITE_OK) {
        built = Error{describe(db, file, "cannot create the database")};
    } else {
        sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));
        if (Status seeded = ensureSchemaAndSeed(db); !seeded)
            built = Error{"cannot create the database " + file.string() + ": " + seeded.error()};
    }
    if (sqlite3_close(db) != SQLITE_OK && built)
        built = Error{describe(db, file, "cannot create the database")};
    if (built) {
        const Status moved = renameWithoutReplacing(temporary, file);
        if (moved) return {};
        if (moved.errorKind() != ErrorKind::AlreadyExists)
            built = Error{"cannot create the database " + file.string() + ": " + moved.error()};
    }
    ::unlink(temporary.c_str());
    return built;
}

}  // namespace

LocalDatabase::LocalDatabase(std::filesystem::path file, sqlite3* connection)
    : m_file(std::move(file)), m_connection(connection) {}

LocalDatabase::~LocalDatabase() { sqlite3_close(m_connection); }

Result<std::unique_ptr<LocalDatabase>> LocalDatabase::open(const std::filesystem::path& file,
                                                           const DatabaseOptions& options) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    if (std::filesystem::is_symlink(status) && !std::filesystem::exists(file, error)) {
        return Error{"the database " + file.string() + " is a link to " +
                     std::filesystem::read_symlink(file, error).string() +
                     ", which does not exist; it was left unchanged"};
    }
    if (!std::filesystem::exists(status)) {
        if (Status created = createDatabase(file, options); !created) return Error{created.error()};
    }
    // In a folder that cannot be written, SQLite could not keep its journal: only read.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const bool writable = ::access(folder.c_str(), W_OK) == 0 && ::access(file.c_str(), W_OK) == 0;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        std::string message = describe(db, file, "cannot open the database");
        sqlite3_close(db);
        return Error{message};
    }
    sqlite3_busy_timeout(db, static_cast<int>(options.busyTimeout.count()));
    auto fail = [&](Error problem) -> Result<std::unique_ptr<LocalDatabase>> {
        sqlite3_close(db);
        return problem;
    };
    auto names = tableNames(db);
    if (!names) {
        if (names.errorKind() == ErrorKind::Busy) return fail(failure(db, SQLITE_BUSY, file, ""));
        return fail(Error{"the file " + file.string() +
                          " is not a usable database; it was left unchanged: " + names.error()});
    }
    if (!holdsOurTables(names.value())) {
        return fail(Error{"the file " + file.string() +
                              " is a database of another program (it holds none of our tables); it was "
                              "left unchanged",
                          ErrorKind::Foreign});
    }
    if (Status ready = ensureSchemaAndSeed(db); !ready) {
        if (ready.errorKind() == ErrorKind::Busy) return fail(failure(db, SQLITE_BUSY, file, ""));
        return fail(Error{"the database " + file.string() + " cannot be completed" +
                          (writable ? "" : " (its folder is read-only)") + ": " + ready.error()});
    }
    return std::unique_ptr<LocalDatabase>(new LocalDatabase(file, db));
}

Status LocalDatabase::addSavedName(std::string_view name) {
    std::lock_guard lock(m_mutex);
    Statement insert(m_connection, "INSERT INTO mz (name) VALUES (?)");
    if (!insert.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file, "cannot save the name in");
    insert.bind(1, std::string(name));
    if (int rc = insert.step(); rc != SQLITE_DONE)
        return failure(m_connection, rc, m_file, "cannot save the name in");
    return {};
}

Result<std::vector<SavedName>> LocalDatabase::savedNames() const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT id, name FROM mz ORDER BY id");
    if (!select.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file, "cannot read the saved names of");
    std::vector<SavedName> names;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) names.push_back({select.intColumn(0), select.textColumn(1)});
    if (rc != SQLITE_DONE) return failure(m_connection, rc, m_file, "cannot read the saved names of");
    return names;
}

Status LocalDatabase::deleteSavedName(std::int64_t record) {
    std::lock_guard lock(m_mutex);
    Statement remove(m_connection, "DELETE FROM mz WHERE id = ?");
    if (!remove.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file, "cannot delete the name from");
    remove.bind(1, record);
    if (int rc = remove.step(); rc != SQLITE_DONE)
        return failure(m_connection, rc, m_file, "cannot delete the name from");
    return {};
}

Status LocalDatabase::deleteAllSavedNames() {
    std::lock_guard lock(m_mutex);
    if (int rc = execute(m_connection, "DELETE FROM mz"); rc != SQLITE_OK)
        return failure(m_connection, rc, m_file, "cannot delete the names from");
    return {};
}

Result<std::optional<NumerologyText>> LocalDatabase::numerologyText(std::string_view numberText) const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection,
                     "SELECT title, verdict, foundation, meaning FROM N81 WHERE num = ? LIMIT 1");
    if (!select.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file,
                       "cannot read the numerology texts of");
    select.bind(1, std::string(numberText));
    const int rc = select.step();
    if (rc == SQLITE_DONE) return std::optional<NumerologyText>();
    if (rc != SQLITE_ROW) return failure(m_connection, rc, m_file, "cannot read the numerology texts of");
    return std::optional<NumerologyText>(NumerologyText{select.textColumn(0), select.textColumn(1),
                                                        select.textColumn(2), select.textColumn(3)});
}

Result<std::optional<SancaiRow>> LocalDatabase::sancaiRow(std::string_view title) const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection,
                     "SELECT title, lead, verdict, explanation FROM SC WHERE title = ? LIMIT 1");
    if (!select.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file,
                       "cannot read the three-talent table of");
    select.bind(1, std::string(title));
    const int rc = select.step();
    if (rc == SQLITE_DONE) return std::optional<SancaiRow>();
    if (rc != SQLITE_ROW) return failure(m_connection, rc, m_file, "cannot read the three-talent table of");
    return std::optional<SancaiRow>(
        SancaiRow{select.textColumn(0), select.textColumn(1), select.textColumn(2), select.textColumn(3)});
}

Result<std::vector<SancaiRow>> LocalDatabase::allSancaiRows() const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT title, lead, verdict, explanation FROM SC ORDER BY rowid");
    if (!select.prepared())
        return failure(m_connection, sqlite3_errcode(m_connection), m_file,
                       "cannot read the three-talent table of");
    std::vector<SancaiRow> rows;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW)
        rows.push_back(
            {select.textColumn(0), select.textColumn(1), select.textColumn(2), select.textColumn(3)});
    if (rc != SQLITE_DONE) return failure(m_connection, rc, m_file, "cannot read the three-talent table of");
    return rows;
}

}  // namespace nwb
