// A value or an error message: how the core reports failures of files, the database and input.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace nwb {

struct Error {
    std::string message;  // one line, for a person to read (UTF-8)
    int kind = 0;         // 0, or a reason a caller acts on, named by the module that fails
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
    const std::string& error() const { return std::get<Error>(m_state).message; }
    int errorKind() const { return std::get<Error>(m_state).kind; }

private:
    std::variant<T, Error> m_state;
};

// Success or an error, for operations that return nothing.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error.message)), m_kind(error.kind), m_failed(true) {}

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const std::string& error() const { return m_error; }
    int errorKind() const { return m_kind; }

private:
    std::string m_error;
    int m_kind = 0;
    bool m_failed = false;
};

using Status = Result<void>;

}  // namespace nwb
