// Choosing and preparing the data folder.
#include "knowledge/data_folder.h"

#include <unistd.h>

#include <cstdlib>

namespace nwb {
namespace {

// Creates the folder when missing and checks that files can be written in it.
Status prepareWritableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Error{"the data folder " + folder.string() + " cannot be created: " + error.message()};
    if (!std::filesystem::is_directory(folder, error))
        return Error{"the data folder " + folder.string() + " is not a folder"};
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return Error{"the data folder " + folder.string() + " cannot be written"};
    return {};
}

std::filesystem::path xdgDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : "/tmp") / ".local" / "share";
    }
    return base / "naming-workbench" / "data";
}

}  // namespace

Result<std::filesystem::path> resolveDataFolder(const std::optional<std::filesystem::path>& explicitFolder,
                                                const std::filesystem::path& executableDir) {
    std::optional<std::filesystem::path> chosen = explicitFolder;
    if (!chosen) {
        if (const char* fromEnvironment = std::getenv("NWB_DATA_DIR"); fromEnvironment && *fromEnvironment)
            chosen = fromEnvironment;
    }
    if (chosen) {
        if (Status ready = prepareWritableFolder(*chosen); !ready) return Error{ready.error()};
        return std::filesystem::absolute(*chosen);
    }
    if (!isInstalledProgramFolder(executableDir)) {
        std::filesystem::path besideProgram = executableDir / "data";
        if (prepareWritableFolder(besideProgram)) return besideProgram;
    }
    std::filesystem::path fallback = xdgDataFolder();
    if (Status ready = prepareWritableFolder(fallback); !ready) return Error{ready.error()};
    return fallback;
}

bool isInstalledProgramFolder(const std::filesystem::path& executableDir) {
    std::filesystem::path folder = executableDir;
    if (!folder.has_filename()) folder = folder.parent_path();  // "/usr/bin/" names bin too
    return folder.filename() == "bin";
}

std::filesystem::path executableFolder() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace nwb
