// The names of a run of character pairs, made on demand.
#include "generation/name_pairs.h"

#include "knowledge/text.h"

namespace nwb {

NamePairs::NamePairs(std::string surname, std::string characters)
    : m_surname(std::move(surname)), m_characters(std::move(characters)) {
    if (m_characters.empty()) return;
    for (std::size_t pos = 0; pos < m_characters.size(); pos += charLengthAt(m_characters, pos))
        m_starts.push_back(static_cast<std::uint32_t>(pos));
    m_starts.push_back(static_cast<std::uint32_t>(m_characters.size()));
}

std::string NamePairs::name(std::uint64_t row) const {
    const auto [outer, inner] = givenPieces(row);
    std::string name;
    name.reserve(m_surname.size() + outer.size() + inner.size());
    name += m_surname;
    name += outer;
    name += inner;
    return name;
}

}  // namespace nwb
