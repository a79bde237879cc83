// Building the pools from the compiled-in pool files.
#include "generation/character_pools.h"

#include "generation/pool_files.h"

namespace nwb {

std::string joinPoolFile(std::string_view fileText) {
    std::string joined;
    while (!fileText.empty()) {
        std::size_t end = fileText.find('\n');
        std::string_view line = fileText.substr(0, end);
        fileText.remove_prefix(end == std::string_view::npos ? fileText.size() : end + 1);
        if (line.starts_with('#')) continue;
        for (char c : line) {
            if (c != ' ' && c != '\t' && c != '\r') joined += c;
        }
    }
    return joined;
}

const CharacterPools& CharacterPools::builtIn() {
    static const CharacterPools pools = [] {
        CharacterPools built;
        built.female = joinPoolFile(femalePoolFile());
        built.male = joinPoolFile(malePoolFile());
        return built;
    }();
    return pools;
}

}  // namespace nwb
