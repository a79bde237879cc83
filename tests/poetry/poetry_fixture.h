// The small poem library of fixtures/small_library.sql, built into a temporary file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"
#include "poetry/select_poem_source.h"
#include "tests/test_support.h"

namespace nwb::test {

// Writes an SQLite file at `file` from the SQL text in the fixture `sqlName`; true on success.
inline bool buildLibraryFromSql(const std::filesystem::path& file, const std::string& sqlName) {
    std::ifstream in(std::filesystem::path(NWB_POETRY_FIXTURES) / sqlName);
    std::stringstream sql;
    sql << in.rdbuf();
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(file.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok && !sql.str().empty();
}

// The committed library that the programs use.
inline std::filesystem::path committedLibrary() {
    return std::filesystem::path(NWB_SOURCE_DIR) / "data" / "poems" / "poems.db";
}

// Answers select requests as the data service does: runs each as a statement on the library file
// and replies with a first piece, then "々☆" and the value of each row. Records the requests, and
// appends `contentTail` to a reply of poem text (a service's page trailer).
class LibraryService {
public:
    explicit LibraryService(std::filesystem::path file) : m_file(std::move(file)) {}

    PoemSelectFunction function(std::string contentTail = {}) {
        return [this, contentTail](const PoemSelect& request) -> Result<std::string> {
            requests.push_back(gbkToUtf8(request.table + "|" + request.field + "|" + request.condition));
            sqlite3* db = nullptr;
            sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            const std::string sql = gbkToUtf8("select " + request.field + " from " + request.table +
                                              " where " + request.condition + " order by rowid");
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                return Error{"refused: " + sql};
            }
            std::string reply = "ok";
            while (sqlite3_step(statement) == SQLITE_ROW)
                reply += "々☆"_gbk +
                         utf8ToGbkLossy(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
            sqlite3_close(db);
            if (request.field == "content" && reply != "ok") reply += contentTail;
            return reply;
        };
    }

    std::vector<std::string> requests;

private:
    std::filesystem::path m_file;
};

}  // namespace nwb::test
