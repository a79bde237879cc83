// The small poem library of fixtures/small_library.sql, built into a temporary file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace nwb::test
