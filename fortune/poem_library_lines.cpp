// The acrostics' lines from the poem library.
#include "fortune/poem_library_lines.h"

namespace nwb {

// Turns the hide position into the library's line position and asks the library for up to `limit`
// lines of that length. Each line is returned as its text, with the poet and title added when the
// line carries its poem.
std::vector<std::string> PoemLibraryLines::linesWith(std::string_view character, HidePosition position,
                                                     int length, std::size_t limit) const {
    const LinePosition at = position == HidePosition::Head     ? LinePosition::First
                            : position == HidePosition::Middle ? LinePosition::Middle
                                                               : LinePosition::Last;
    std::vector<std::string> lines;
    for (const PoemLine& line : m_library.linesWithCharAt(character, at, length, limit)) {
        std::string text = line.text;
        // A line without a poem is returned as bare text.
        if (line.poem) text += "（" + line.poem->poet + "《" + line.poem->title + "》）";
        lines.push_back(std::move(text));
    }
    return lines;
}

}  // namespace nwb
