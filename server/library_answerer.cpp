// Select statements run on the library file with bound values.
#include "server/library_answerer.h"

#include <sqlite3.h>

#include <vector>

#include "knowledge/statement_deadline.h"
#include "knowledge/text.h"
#include "remote/select_reply.h"
#include "remote/select_statement.h"

namespace nwb::server {

using namespace remote;
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool hasTable(sqlite3* db, const char* schema, const char* table) {
    return sqlite3_table_column_metadata(db, schema, table, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

bool hasColumn(sqlite3* db, const std::string& table, const std::string& column) {
    return sqlite3_table_column_metadata(db, nullptr, table.c_str(), column.c_str(), nullptr, nullptr,
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The update notice as a temporary table sys: it lives only in this connection, never in the file.
bool addNotice(sqlite3* db, const UpdateNotice& notice) {
    if (sqlite3_exec(db, "CREATE TEMP TABLE sys (gongneng TEXT, zhuangtai TEXT)", nullptr, nullptr,
                     nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "INSERT INTO temp.sys VALUES (?, ?)", -1, &raw, nullptr) != SQLITE_OK)
        return false;
    Statement insert(raw, sqlite3_finalize);
    for (const auto& [key, value] :
         {std::pair{"gonggao3", &notice.latestVersion}, std::pair{"gonggao4", &notice.downloadPage}}) {
        if (value->empty()) continue;
        sqlite3_bind_text(insert.get(), 1, key, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert.get(), 2, value->c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
        sqlite3_reset(insert.get());
    }
    return true;
}

}  // namespace

Result<std::unique_ptr<LibraryAnswerer>> LibraryAnswerer::open(const std::filesystem::path& file,
                                                               const UpdateNotice& notice) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return Error{"the library file " + file.string() + " does not exist"};
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<LibraryAnswerer> answerer(new LibraryAnswerer(db));
    if (opened != SQLITE_OK) return Error{"the library file " + file.string() + " cannot be opened"};
    if (!hasTable(db, "main", "zuo") && !hasTable(db, "main", "poem") && !hasTable(db, "main", "sys"))
        return Error{"the library file " + file.string() + " holds none of the tables sys, zuo and poem"};
    if (!hasTable(db, "main", "sys") && !addNotice(db, notice))
        return Error{"the update notice of " + file.string() + " cannot be set up"};
    // Nothing the answerer runs may change anything, whatever gets past the statement reader.
    sqlite3_exec(db, "PRAGMA query_only = ON", nullptr, nullptr, nullptr);
    return answerer;
}

LibraryAnswerer::~LibraryAnswerer() { sqlite3_close(m_db); }

Result<std::string> LibraryAnswerer::answer(std::string_view statementText) {
    if (charCount(statementText) > kMaxStatementChars)
        return Error{"the statement is longer than " + std::to_string(kMaxStatementChars) + " characters"};
    auto parsed = parseSelect(statementText);
    if (!parsed) return Error{parsed.error()};
    const SelectStatement& statement = parsed.value();

    std::lock_guard lock(m_mutex);
    if (!hasTable(m_db, nullptr, statement.table.c_str()))
        return Error{"the library has no table " + statement.table};
    if (!statement.field.empty() && !hasColumn(m_db, statement.table, statement.field))
        return Error{"the table " + statement.table + " has no field " + statement.field};
    for (const SelectCondition& condition : statement.conditions)
        if (!hasColumn(m_db, statement.table, condition.column))
            return Error{"the table " + statement.table + " has no field " + condition.column};

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, selectSql(statement).c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return Error{std::string("the query cannot be prepared: ") + sqlite3_errmsg(m_db)};
    Statement query(raw, sqlite3_finalize);
    if (!sqlite3_stmt_readonly(query.get())) return Error{"only reading statements are run"};
    for (std::size_t i = 0; i < statement.conditions.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        const SelectValue& value = statement.conditions[i].value;
        if (const auto* whole = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(query.get(), slot, *whole);
        } else if (const auto* real = std::get_if<double>(&value)) {
            sqlite3_bind_double(query.get(), slot, *real);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_text(query.get(), slot, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT);
        }
    }
    std::vector<std::string> values;
    const StatementDeadline deadline(m_db);
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(query.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
        values.push_back(text ? std::string(text) : std::string());
    }
    if (stepped != SQLITE_DONE) return Error{std::string("the query failed: ") + sqlite3_errmsg(m_db)};
    return makeReply(std::to_string(values.size()), values);
}

}  // namespace nwb::server
