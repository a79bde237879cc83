// The local database data.dll: saved names (table mz), numerology texts (N81) and three-talent
// texts (SC), in one SQLite file.
//
// Texts cross this interface as UTF-8, as the file stores them. The object is safe to use from
// several threads (one connection behind a mutex).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"

struct sqlite3;

namespace nwb {

struct SavedName {
    std::int64_t record = 0;  // the row's key in mz, for deleting it
    std::string name;         // field 1: the full name as the lists show it
};

// Row of N81 for one number; line breaks stay stored as "<BR>".
struct NumerologyText {
    std::string title;       // field 1
    std::string verdict;     // field 2
    std::string foundation;  // field 3, shown after "基业："
    std::string meaning;     // field 4, shown after "含意："
};

// Row of SC for one ordered triple of elements (heaven, person, earth talent).
struct SancaiRow {
    std::string title;        // the three element characters, such as 木火土
    std::string lead;         // field 1
    std::string verdict;      // field 2: 吉, 平 or 凶
    std::string explanation;  // field 3, line breaks stored as "<BR>" or "<br />"
};

struct DatabaseOptions {
    // How long an access waits while another program holds a lock on the file.
    std::chrono::milliseconds busyTimeout{5000};
};

class LocalDatabase final {
public:
    // Opens `file`. A missing file is created with the three tables and the built-in texts, written
    // to a temporary file first and then moved into place without ever replacing a file that
    // appeared meanwhile (another process creating it at the same moment): the file that is there
    // first is the one opened. An existing file is ours when it is an empty database or holds at
    // least one of our tables; missing tables and texts are then added. Any other file (not a
    // database, damaged, an SQLite file of another program, a link to nothing) gives an error
    // naming the file and is never changed. When the folder cannot be written, a complete database
    // is opened read-only (every write then fails with an error). The error's kind is Busy when
    // another program holds a lock on the file beyond the busy timeout, Foreign for an SQLite file
    // of another program (other tables and none of ours), else Failed.
    static Result<std::unique_ptr<LocalDatabase>> open(const std::filesystem::path& file,
                                                       const DatabaseOptions& options = {});

    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    const std::filesystem::path& file() const { return m_file; }

    // Saved names, in table order.
    Status addSavedName(std::string_view name);
    Result<std::vector<SavedName>> savedNames() const;
    Status deleteSavedName(std::int64_t record);
    Status deleteAllSavedNames();

    // The N81 row whose num equals the decimal text; nothing when there is none; an error when the
    // query fails.
    Result<std::optional<NumerologyText>> numerologyText(std::string_view numberText) const;

    // The SC row whose title equals the three element characters; nothing when there is none; an
    // error when the query fails.
    Result<std::optional<SancaiRow>> sancaiRow(std::string_view title) const;
    Result<std::vector<SancaiRow>> allSancaiRows() const;

private:
    LocalDatabase(std::filesystem::path file, sqlite3* connection);

    std::filesystem::path m_file;
    sqlite3* m_connection;
    mutable std::mutex m_mutex;
};

}  // namespace nwb
