// Looking for the poem library file.
#include "poetry/poem_library_file.h"

namespace nwb {

std::filesystem::path poemLibraryFile(const std::filesystem::path& configured,
                                      const std::filesystem::path& executableDir) {
    if (!configured.empty()) return configured;
    const std::filesystem::path installed = executableDir.parent_path() / kInstalledPoemLibrary;
    std::error_code error;
    if (std::filesystem::is_regular_file(installed, error)) return installed;
    return executableDir / "poems.db";
}

}  // namespace nwb
