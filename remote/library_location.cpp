// Looking for the poem library file.
#include "remote/library_location.h"

namespace nwb::remote {

std::filesystem::path findPoemLibrary(const std::filesystem::path& configured,
                                      const std::filesystem::path& executableDir) {
    if (!configured.empty()) return configured;
    const std::filesystem::path candidates[] = {
        executableDir / "data" / "poems" / "poems.db",
        executableDir.parent_path() / "share" / "naming-workbench" / "poems" / "poems.db",
        std::filesystem::path(NWB_SOURCE_DATA_DIR) / "poems" / "poems.db",
    };
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return {};
}

}  // namespace nwb::remote
