// The small poem library of fixtures/small_library.sql, built into a temporary file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "poetry/select_poem_source.h"
#include "remote/library_answerer.h"
#include "remote/remote_service.h"
#include "remote/select_reply.h"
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

// Answers select requests as the data service does: each goes through the service's statement
// reader to the library file, and the reply is split into its row values. Records the requests,
// and appends `contentTail` to every poem text (a service's page trailer).
class LibraryService {
public:
    // The file is opened on the first request, so that it may be written after construction.
    explicit LibraryService(std::filesystem::path file) : m_file(std::move(file)) {}

    PoemSelectFunction function(std::string contentTail = {}) {
        return [this, contentTail](const PoemSelect& request) -> Result<std::vector<std::string>> {
            requests.push_back(request.table + "|" + request.field + "|" + request.condition);
            if (!m_answerer) m_answerer = remote::LibraryAnswerer::open(m_file).value();
            auto reply = m_answerer->answer(
                remote::RemoteService::buildSelect(request.table, request.field, request.condition));
            if (!reply) return Error{reply.error()};
            auto rows = remote::countedReplyValues(reply.value());
            if (!rows) return Error{rows.error()};
            std::vector<std::string> values = std::move(rows).value();
            if (request.field == "content")
                for (std::string& value : values) value += contentTail;
            return values;
        };
    }

    std::vector<std::string> requests;

private:
    std::filesystem::path m_file;
    std::unique_ptr<remote::LibraryAnswerer> m_answerer;
};

}  // namespace nwb::test
