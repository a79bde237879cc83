// Every ordered pair of a run of characters, each pair after a surname: the candidate names of
// the combination and poem-character lists, held without writing the names out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace nwb {

// The run is read two bytes at a time from its first byte, without regard to character borders
// (so a one-byte character such as a TAB shifts the reading of everything after it). With n
// pieces there are n * n names: row r (from 0) is surname + piece(r / n) + piece(r % n), the first
// piece outer and the second inner, in text order, a piece paired with itself included. The names
// cost nothing to hold: each is made when asked for. Immutable, so safe to share between threads.
class NamePairs final {
public:
    NamePairs() = default;

    // `pieceCount` pieces of `characters` (GBK): piece k is bytes 2k and 2k + 1, the last piece a
    // single byte when the run ends there. The caller ensures pieceCount <= (size + 1) / 2.
    NamePairs(std::string surname, std::string characters, std::size_t pieceCount);

    std::size_t pieceCount() const { return m_pieces; }
    // n * n.
    std::uint64_t size() const { return static_cast<std::uint64_t>(m_pieces) * m_pieces; }
    bool empty() const { return m_pieces == 0; }

    // The full name of a row (GBK); the caller ensures row < size().
    std::string name(std::uint64_t row) const;

    // The two given characters of a row (views into the pairs); the caller ensures row < size().
    std::pair<std::string_view, std::string_view> givenPieces(std::uint64_t row) const {
        return {piece(static_cast<std::size_t>(row / m_pieces)),
                piece(static_cast<std::size_t>(row % m_pieces))};
    }

    const std::string& surname() const { return m_surname; }
    // The characters the names are made of, as cleaned (GBK).
    const std::string& characters() const { return m_characters; }

private:
    std::string_view piece(std::size_t index) const;

    std::string m_surname;
    std::string m_characters;
    std::size_t m_pieces = 0;
};

}  // namespace nwb
