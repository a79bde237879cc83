// The small poem library of fixtures/small_library.sql, built into a temporary file.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "poetry/select_poem_source.h"
#include "remote/http_client.h"
#include "remote/remote_service.h"
#include "server/reference_server.h"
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

// The reference data service on 127.0.0.1 over a library file, and a client of it: select
// requests go over HTTP and come back as the row values of their reply. Records the requests, and
// appends `contentTail` to every poem text (a service's page trailer).
class LibraryService {
public:
    // The server starts on the first request, so that the file may be written after construction.
    explicit LibraryService(std::filesystem::path file) : m_file(std::move(file)) {}

    PoemSelectFunction function(std::string contentTail = {}) {
        return [this, contentTail](const PoemSelect& request) -> Result<std::vector<std::string>> {
            requests.push_back(request.table + "|" + request.field + "|" + request.condition);
            if (Status started = start(); !started) return started.failure();
            auto rows = m_service.remoteRows(request.table, request.field, request.condition);
            if (!rows) return rows;
            std::vector<std::string> values = std::move(rows).value();
            if (request.field == "content")
                for (std::string& value : values) value += contentTail;
            return values;
        };
    }

    std::vector<std::string> requests;

private:
    Status start() {
        if (m_server) return {};
        server::ServerOptions options;
        options.library = m_file;
        auto started = server::ReferenceServer::start(options);
        if (!started) return started.failure();
        m_server = std::move(started).value();
        return m_service.connectService(m_server->baseAddress(), remote::RemoteService::kScriptName, nullptr);
    }

    std::filesystem::path m_file;
    std::unique_ptr<server::ReferenceServer> m_server;
    remote::HttpClient m_http;
    remote::RemoteService m_service{m_http};
};

}  // namespace nwb::test
