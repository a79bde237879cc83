// A value or an error message: how the core reports failures of files, the database, the network
// and input. Safe to use from any thread (plain values).
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace nwb {

// Why an operation failed, for callers that act on the reason. Most failures are just Failed:
// the message says what went wrong and the caller only shows it.
enum class ErrorKind {
    Failed,         // any failure a caller does not tell apart
    InvalidInput,   // the caller's input was refused before anything was done
    NotFound,       // the file, row or resource does not exist
    AlreadyExists,  // the target name is taken (a move that never replaces)
    AccessDenied,   // the system refused the access (permissions)
    ReadOnly,       // the place is on a read-only file system
    Busy,           // another program or another running copy holds a lock on it
    Foreign,        // the file belongs to another program and is left alone
    Network,        // the peer could not be reached or the connection broke
    TimedOut,       // the peer did not answer in time
    BadReply,       // the peer answered, but not with what was asked for
};

struct Error {
    std::string message;  // one line, for a person to read (UTF-8)
    ErrorKind kind = ErrorKind::Failed;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    // Caller must check ok() first.
    const T& value() const& { return std::get<T>(m_state); }
    T& value() & { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    // Caller must check !ok() first.
    const std::string& error() const { return std::get<Error>(m_state).message; }
    ErrorKind errorKind() const { return std::get<Error>(m_state).kind; }
    const Error& failure() const { return std::get<Error>(m_state); }

private:
    std::variant<T, Error> m_state;
};

// Success or an error, for operations that return nothing.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error.message; }
    ErrorKind errorKind() const { return m_error.kind; }
    const Error& failure() const { return m_error; }

private:
    Error m_error;
    bool m_failed = false;
};

using Status = Result<void>;

}  // namespace nwb
