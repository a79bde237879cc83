// Where the programs find the poem library file. Callable from any thread.
#pragma once

#include <filesystem>

namespace nwb {

// The library file the desktop program, nwb and the reference service use: `configured` when it
// is not empty (the poem_library deployment setting or a --library option), whether or not it
// exists; otherwise share/naming-workbench/poems.db beside the executable's bin folder when it
// exists (an installed program), otherwise poems.db in the executable's own folder (the build
// tree), which is returned even when missing so that an error names a sensible file.
std::filesystem::path poemLibraryFile(const std::filesystem::path& configured,
                                      const std::filesystem::path& executableDir);

// The library's place below an installation prefix, as `cmake --install` puts it.
inline constexpr const char* kInstalledPoemLibrary = "share/naming-workbench/poems.db";

}  // namespace nwb
