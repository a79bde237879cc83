// Building the pools from the compiled-in pool files.
#include "generation/character_pools.h"

#include "generation/pool_files.h"
#include "knowledge/data_file.h"

namespace nwb {

std::string joinPoolFile(std::string_view fileText) {
    std::string joined;
    for (std::string_view line : dataLines(fileText)) {
        for (char c : line) {
            if (c != ' ' && c != '\t') joined += c;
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
