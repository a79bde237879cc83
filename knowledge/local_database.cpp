// The local database over SQLite: creation, the seed texts and the few queries the program uses.
#include "knowledge/local_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

#include "knowledge/gbk_text.h"
#include "knowledge/seed_content.h"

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
    // Column text converted to GBK (the interface's text form).
    std::string gbkColumn(int column) const {
        const unsigned char* text = sqlite3_column_text(m_stmt, column);
        return text ? utf8ToGbkLossy(reinterpret_cast<const char*>(text)) : std::string();
    }
    std::int64_t intColumn(int column) const { return sqlite3_column_int64(m_stmt, column); }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc;
};

std::string describe(sqlite3* db, const std::filesystem::path& file, const std::string& what) {
    return what + " " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
}

std::vector<std::vector<std::string_view>> parseTsv(std::string_view tsv) {
    std::vector<std::vector<std::string_view>> rows;
    bool header = true;
    while (!tsv.empty()) {
        std::size_t end = tsv.find('\n');
        std::string_view line = tsv.substr(0, end);
        tsv = end == std::string_view::npos ? std::string_view() : tsv.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

// Inserts the rows of a seed TSV with `insertSql`, whose parameters are the TSV's columns.
bool insertSeed(sqlite3* db, const char* insertSql, std::string_view tsv, std::size_t fieldCount) {
    Statement insert(db, insertSql);
    if (!insert.prepared()) return false;
    for (const auto& fields : parseTsv(tsv)) {
        if (fields.size() != fieldCount) continue;
        for (std::size_t i = 0; i < fieldCount; ++i) insert.bind(static_cast<int>(i + 1), fields[i]);
        if (insert.step() != SQLITE_DONE) return false;
        insert.reset();
    }
    return true;
}

bool execute(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

std::int64_t countRows(sqlite3* db, const char* table) {
    std::string sql = std::string("SELECT count(*) FROM ") + table;
    Statement count(db, sql.c_str());
    return count.prepared() && count.step() == SQLITE_ROW ? count.intColumn(0) : -1;
}

// Creates the tables that are missing and fills N81 and SC with the built-in texts when they are
// empty, in one transaction. Existing rows are never touched.
bool ensureSchemaAndSeed(sqlite3* db) {
    // A complete database is only read, so a read-only file still opens.
    if (countRows(db, "mz") >= 0 && countRows(db, "N81") > 0 && countRows(db, "SC") > 0) return true;
    if (!execute(db, "BEGIN IMMEDIATE")) return false;
    bool ok = execute(db, kSchema);
    if (ok && countRows(db, "N81") == 0)
        ok = insertSeed(db, "INSERT INTO N81 (num, title, verdict, foundation, meaning) VALUES (?,?,?,?,?)",
                        numerologySeedTsv(), 5);
    if (ok && countRows(db, "SC") == 0)
        ok = insertSeed(db, "INSERT INTO SC (title, lead, verdict, explanation) VALUES (?,?,?,?)",
                        sancaiSeedTsv(), 4);
    execute(db, ok ? "COMMIT" : "ROLLBACK");
    return ok;
}

// Builds a new database beside `file` and renames it into place, so a crash never leaves a
// half-written data.dll behind.
Status createDatabase(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK && ensureSchemaAndSeed(db);
    std::string message = ok ? "" : describe(db, file, "cannot create the database");
    sqlite3_close(db);
    if (ok) {
        std::error_code error;
        std::filesystem::rename(temporary, file, error);
        if (!error) return {};
        message = "cannot create the database " + file.string() + ": " + error.message();
    }
    std::filesystem::remove(temporary, ignored);
    return Error{message};
}

}  // namespace

LocalDatabase::LocalDatabase(std::filesystem::path file, sqlite3* connection)
    : m_file(std::move(file)), m_connection(connection) {}

LocalDatabase::~LocalDatabase() { sqlite3_close(m_connection); }

Result<std::unique_ptr<LocalDatabase>> LocalDatabase::open(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        if (Status created = createDatabase(file); !created) return Error{created.error()};
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::string message = describe(db, file, "cannot open the database");
        sqlite3_close(db);
        return Error{message};
    }
    sqlite3_busy_timeout(db, 2000);
    // Reading the schema is the first access that tells a damaged or foreign file apart.
    if (countRows(db, "sqlite_master") < 0 || !ensureSchemaAndSeed(db)) {
        std::string message = describe(db, file, "the file is not a usable database; it was left unchanged:");
        sqlite3_close(db);
        return Error{message};
    }
    return std::unique_ptr<LocalDatabase>(new LocalDatabase(file, db));
}

Status LocalDatabase::addSavedName(std::string_view name) {
    std::lock_guard lock(m_mutex);
    Statement insert(m_connection, "INSERT INTO mz (name) VALUES (?)");
    insert.bind(1, gbkToUtf8(name));
    if (!insert.prepared() || insert.step() != SQLITE_DONE) return Error{describe(m_connection, m_file, "cannot save the name in")};
    return {};
}

Result<std::vector<SavedName>> LocalDatabase::savedNames() const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT id, name FROM mz ORDER BY id");
    if (!select.prepared()) return Error{describe(m_connection, m_file, "cannot read the saved names of")};
    std::vector<SavedName> names;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW) names.push_back({select.intColumn(0), select.gbkColumn(1)});
    if (rc != SQLITE_DONE) return Error{describe(m_connection, m_file, "cannot read the saved names of")};
    return names;
}

Status LocalDatabase::deleteSavedName(std::int64_t record) {
    std::lock_guard lock(m_mutex);
    Statement remove(m_connection, "DELETE FROM mz WHERE id = ?");
    remove.bind(1, record);
    if (!remove.prepared() || remove.step() != SQLITE_DONE) return Error{describe(m_connection, m_file, "cannot delete the name from")};
    return {};
}

Status LocalDatabase::deleteAllSavedNames() {
    std::lock_guard lock(m_mutex);
    if (!execute(m_connection, "DELETE FROM mz")) return Error{describe(m_connection, m_file, "cannot delete the names from")};
    return {};
}

std::optional<NumerologyText> LocalDatabase::numerologyText(std::string_view numberText) const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT title, verdict, foundation, meaning FROM N81 WHERE num = ? LIMIT 1");
    select.bind(1, gbkToUtf8(numberText));
    if (!select.prepared() || select.step() != SQLITE_ROW) return std::nullopt;
    return NumerologyText{select.gbkColumn(0), select.gbkColumn(1), select.gbkColumn(2), select.gbkColumn(3)};
}

std::optional<SancaiRow> LocalDatabase::sancaiRow(std::string_view title) const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT title, lead, verdict, explanation FROM SC WHERE title = ? LIMIT 1");
    select.bind(1, gbkToUtf8(title));
    if (!select.prepared() || select.step() != SQLITE_ROW) return std::nullopt;
    return SancaiRow{select.gbkColumn(0), select.gbkColumn(1), select.gbkColumn(2), select.gbkColumn(3)};
}

Result<std::vector<SancaiRow>> LocalDatabase::allSancaiRows() const {
    std::lock_guard lock(m_mutex);
    Statement select(m_connection, "SELECT title, lead, verdict, explanation FROM SC ORDER BY rowid");
    if (!select.prepared()) return Error{describe(m_connection, m_file, "cannot read the three-talent table of")};
    std::vector<SancaiRow> rows;
    int rc;
    while ((rc = select.step()) == SQLITE_ROW)
        rows.push_back({select.gbkColumn(0), select.gbkColumn(1), select.gbkColumn(2), select.gbkColumn(3)});
    if (rc != SQLITE_DONE) return Error{describe(m_connection, m_file, "cannot read the three-talent table of")};
    return rows;
}

}  // namespace nwb
