// SeenNames: the program-wide set of texts that refuses a text it has recorded before.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>

namespace nwb {

// Empty when made and never cleared; it grows for as long as the program runs. Shared by the
// three-character generator, the keep box and the saved list, so a text recorded by one is refused
// to the others. Safe to use from several threads.
class SeenNames final {
public:
    // Records the text; true only when it was not recorded before (exact byte comparison).
    bool add(std::string_view text);

    std::size_t size() const;

private:
    mutable std::mutex m_mutex;
    std::unordered_set<std::string> m_texts;
};

}  // namespace nwb
