// A time limit for the statements run on a database file that comes from outside (a poem library,
// a service's library): a statement still running when the limit passes is interrupted.
#pragma once

#include <sqlite3.h>

#include <chrono>

namespace nwb {

// How long one statement on an outside database file may run; the largest library is read in a
// small part of it.
inline constexpr std::chrono::milliseconds kStatementTimeLimit{5'000};

// While the object lives, every statement stepped on `db` fails with SQLITE_INTERRUPT ("interrupted")
// once `limit` has passed since the object was made; make one per statement. Not for two threads
// on one connection at once.
class StatementDeadline {
public:
    StatementDeadline(sqlite3* db, std::chrono::milliseconds limit = kStatementTimeLimit)
        : m_db(db), m_end(std::chrono::steady_clock::now() + limit) {
        // Looked at every thousand virtual machine steps: often enough, and cheap.
        sqlite3_progress_handler(m_db, 1000, &StatementDeadline::passed, this);
    }
    ~StatementDeadline() { sqlite3_progress_handler(m_db, 0, nullptr, nullptr); }
    StatementDeadline(const StatementDeadline&) = delete;
    StatementDeadline& operator=(const StatementDeadline&) = delete;

private:
    static int passed(void* self) {
        return std::chrono::steady_clock::now() >= static_cast<StatementDeadline*>(self)->m_end ? 1 : 0;
    }

    sqlite3* m_db;
    std::chrono::steady_clock::time_point m_end;
};

}  // namespace nwb
