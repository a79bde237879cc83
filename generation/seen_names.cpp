// The seen-names set.
#include "generation/seen_names.h"

namespace nwb {

bool SeenNames::add(std::string_view text) {
    std::lock_guard lock(m_mutex);
    return m_texts.emplace(text).second;
}

bool SeenNames::contains(std::string_view text) const {
    std::lock_guard lock(m_mutex);
    return m_texts.contains(std::string(text));
}

std::size_t SeenNames::size() const {
    std::lock_guard lock(m_mutex);
    return m_texts.size();
}

}  // namespace nwb
