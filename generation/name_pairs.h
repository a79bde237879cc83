// Every ordered pair of a run of characters, each pair after a surname: the candidate names of
// the combination and poem-character lists, held without writing the names out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nwb {

// The run is read one character at a time from its start, whatever the character (a TAB is a
// piece like any other). With n pieces there are n * n names: row r (from 0) is surname +
// piece(r / n) + piece(r % n), the first piece outer and the second inner, in text order, a piece
// paired with itself included. The names cost little to hold: each is made when asked for.
// Immutable, so safe to share between threads.
class NamePairs final {
public:
    NamePairs() = default;

    // The pieces are the characters of `characters` (UTF-8), in order.
    NamePairs(std::string surname, std::string characters);

    std::size_t pieceCount() const { return m_starts.empty() ? 0 : m_starts.size() - 1; }
    // n * n.
    std::uint64_t size() const { return static_cast<std::uint64_t>(pieceCount()) * pieceCount(); }
    bool empty() const { return pieceCount() == 0; }

    // The full name of a row; the caller ensures row < size().
    std::string name(std::uint64_t row) const;

    // The two given characters of a row (views into the pairs); the caller ensures row < size().
    std::pair<std::string_view, std::string_view> givenPieces(std::uint64_t row) const {
        return {piece(static_cast<std::size_t>(row / pieceCount())),
                piece(static_cast<std::size_t>(row % pieceCount()))};
    }

    const std::string& surname() const { return m_surname; }
    // The characters the names are made of, as cleaned.
    const std::string& characters() const { return m_characters; }

private:
    std::string_view piece(std::size_t index) const {
        return std::string_view(m_characters).substr(m_starts[index], m_starts[index + 1] - m_starts[index]);
    }

    std::string m_surname;
    std::string m_characters;
    std::vector<std::uint32_t> m_starts;  // byte offset of each piece, then the run's length
};

}  // namespace nwb
