// Where the program keeps its files: setsoft.ini and data.dll.
#pragma once

#include <filesystem>
#include <optional>

#include "knowledge/result.h"
#include "knowledge/system_access.h"

namespace nwb {

// What a caller needs of the data folder.
enum class FolderUse {
    ReadWrite,         // files are written there
    ReadOnlyIsEnough,  // only read: a folder that cannot be written is fine when it holds data.dll
};

// Picks and prepares the data folder, first match wins:
//   1. `explicitFolder` (the --data-dir option), 2. the NWB_DATA_DIR environment variable,
//   3. data/ beside the executable when it is writable and the program is not installed,
//   4. $XDG_DATA_HOME/naming-workbench/data (~/.local/share/... when unset).
// A chosen folder (1 or 2) that starts with "~/" starts at $HOME; a blank one is refused.
// The folder is created when missing. Fails, naming the folder, when a chosen folder or the last
// fallback cannot be created, or cannot be written when `use` needs that.
Result<std::filesystem::path> resolveDataFolder(const std::optional<std::filesystem::path>& explicitFolder,
                                                const std::filesystem::path& executableDir,
                                                FolderUse use = FolderUse::ReadWrite,
                                                const SystemAccess& access = {});

// True when the executable lies in an installed `bin` folder (/usr/bin, /usr/local/bin, a
// package's prefix): such a program keeps its data in the user's folder, never beside itself.
bool isInstalledProgramFolder(const std::filesystem::path& executableDir);

// The files inside the data folder.
inline std::filesystem::path localDatabaseFile(const std::filesystem::path& folder) {
    return folder / "data.dll";
}
inline std::filesystem::path settingsFile(const std::filesystem::path& folder) {
    return folder / "setsoft.ini";
}

// The folder that holds the running executable.
std::filesystem::path executableFolder();

}  // namespace nwb
