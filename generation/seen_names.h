// SeenNames: the program-wide set of texts that refuses a text it has recorded before.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace nwb {

// Empty when made and never cleared; it grows for as long as the program runs. The
// three-character generator records its names here, so none is listed twice while the program
// runs. (The keep box and the saved list go by what they show and what mz holds instead, so a
// name taken out of them can come back.) Safe to use from several threads.
class SeenNames final {
public:
    // Records the text; true only when it was not recorded before (exact byte comparison).
    bool add(std::string_view text);

    // Whether the text was recorded before.
    bool contains(std::string_view text) const;

    std::size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::unordered_set<std::string> m_texts;
};

}  // namespace nwb
