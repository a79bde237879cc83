// The local database data.dll: saved names (table mz), numerology texts (N81) and three-talent
// texts (SC), in one SQLite file.
//
// Texts cross this interface as GBK; the file stores UTF-8. The object is safe to use from
// several threads (one connection behind a mutex).
#pragma once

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
    std::string name;         // field 1: the full name as the lists show it (GBK)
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

class LocalDatabase final {
public:
    // Opens `file`. A missing file is created with the three tables and the built-in texts (written
    // to a temporary file first, then renamed into place). A file that exists but is not a usable
    // database gives an error naming the file; it is never overwritten or changed.
    static Result<std::unique_ptr<LocalDatabase>> open(const std::filesystem::path& file);

    ~LocalDatabase();
    LocalDatabase(const LocalDatabase&) = delete;
    LocalDatabase& operator=(const LocalDatabase&) = delete;

    const std::filesystem::path& file() const { return m_file; }

    // Saved names, in table order.
    Status addSavedName(std::string_view name);
    Result<std::vector<SavedName>> savedNames() const;
    Status deleteSavedName(std::int64_t record);
    Status deleteAllSavedNames();

    // The N81 row whose num equals the decimal text; nothing when there is none.
    std::optional<NumerologyText> numerologyText(std::string_view numberText) const;

    // The SC row whose title equals the three element characters; nothing when there is none.
    std::optional<SancaiRow> sancaiRow(std::string_view title) const;
    Result<std::vector<SancaiRow>> allSancaiRows() const;

private:
    LocalDatabase(std::filesystem::path file, sqlite3* connection);

    std::filesystem::path m_file;
    sqlite3* m_connection;
    mutable std::mutex m_mutex;
};

}  // namespace nwb
