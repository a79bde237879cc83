// Answers the service's select statements from a library database file (SQLite): the reference
// server does so for its clients, and `nwb remote select` without a host for a quick look at a
// library file.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "knowledge/result.h"

struct sqlite3;

namespace nwb::server {

// The rows of the table sys when the library file has none (UTF-8; an empty text adds no row).
struct UpdateNotice {
    std::string latestVersion;  // gongneng 'gonggao3': the latest version's tail, such as 1.0
    std::string downloadPage;   // gongneng 'gonggao4': the download page of that version
};

class LibraryAnswerer {
public:
    // Opens `file` read-only. Fails, naming the file, when it is missing or no SQLite database.
    static Result<std::unique_ptr<LibraryAnswerer>> open(const std::filesystem::path& file,
                                                         const UpdateNotice& notice = {});
    ~LibraryAnswerer();
    LibraryAnswerer(const LibraryAnswerer&) = delete;
    LibraryAnswerer& operator=(const LibraryAnswerer&) = delete;

    // Runs one select statement (UTF-8, without the request stamp, at most kMaxStatementChars
    // characters) after parseSelect has accepted it and its table and names exist. The reply
    // (UTF-8, as makeReply writes it): the number of rows, then "々☆" and the selected field's
    // value for each row (the first column for "*"; empty for no value). Fails with the reason for
    // a refused statement or a failed query. Thread-safe.
    Result<std::string> answer(std::string_view statement);

private:
    explicit LibraryAnswerer(sqlite3* db) : m_db(db) {}

    std::mutex m_mutex;
    sqlite3* m_db;
};

}  // namespace nwb::server
