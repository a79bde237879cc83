// The names of a run of character pairs, made on demand.
#include "generation/name_pairs.h"

namespace nwb {

NamePairs::NamePairs(std::string surname, std::string characters, std::size_t pieceCount)
    : m_surname(std::move(surname)), m_characters(std::move(characters)), m_pieces(pieceCount) {}

std::string_view NamePairs::piece(std::size_t index) const {
    return std::string_view(m_characters).substr(2 * index, 2);
}

std::string NamePairs::name(std::uint64_t row) const {
    const std::string_view outer = piece(static_cast<std::size_t>(row / m_pieces));
    const std::string_view inner = piece(static_cast<std::size_t>(row % m_pieces));
    std::string name;
    name.reserve(m_surname.size() + outer.size() + inner.size());
    name += m_surname;
    name += outer;
    name += inner;
    return name;
}

}  // namespace nwb
