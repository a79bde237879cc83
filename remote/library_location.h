// Where the built-in poem library file is found.
#pragma once

#include <filesystem>

namespace nwb::remote {

// The library file: `configured` when it is not empty (whether or not it exists), else the first
// that exists of data/poems/poems.db beside the executable, share/naming-workbench/poems/poems.db
// of an installed program, and data/poems/poems.db of the source tree the program was built from.
// Empty when none exists.
std::filesystem::path findPoemLibrary(const std::filesystem::path& configured,
                                      const std::filesystem::path& executableDir);

}  // namespace nwb::remote
