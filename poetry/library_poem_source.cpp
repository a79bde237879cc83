#include "poetry/library_poem_source.h"

#include <charconv>

namespace nwb {
namespace {

// The poet number of a row, or 0 when the text is no number.
int poetNumberOf(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

}  // namespace

Result<std::vector<PoetRow>> LibraryPoemSource::poets(int dynasty) {
    std::vector<PoetRow> rows;
    for (const Poet& poet : m_library.poets(dynasty))
        rows.push_back({std::to_string(poet.number), poet.name});
    return rows;
}

Result<std::vector<std::string>> LibraryPoemSource::titles(int dynasty, const std::string& poetNumber) {
    return m_library.titles(dynasty, poetNumberOf(poetNumber));
}

Result<std::string> LibraryPoemSource::poemText(int dynasty, const std::string& poetNumber,
                                                const std::string& title) {
    auto poem = m_library.poem(dynasty, poetNumberOf(poetNumber), title);
    return poem ? poem->content : std::string();
}

}  // namespace nwb
