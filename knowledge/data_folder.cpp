// Choosing and preparing the data folder.
#include "knowledge/data_folder.h"

#include <unistd.h>

#include <cstring>

namespace nwb {
namespace {

// Creates the folder when missing and checks that files can be written in it; with `use`
// ReadOnlyIsEnough, a folder that cannot be written but holds a database is accepted as well.
Status prepareFolder(const std::filesystem::path& folder, FolderUse use, const SystemAccess& access) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code notFolder;
    const bool isFolder = std::filesystem::is_directory(folder, notFolder);
    if (error && !isFolder)
        return Error{"the data folder " + folder.string() + " cannot be created: " + error.message()};
    if (!isFolder) return Error{"the data folder " + folder.string() + " is not a folder"};
    const Status writable = access.canWriteIn(folder);
    if (writable) return {};
    if (use == FolderUse::ReadOnlyIsEnough && ::access(localDatabaseFile(folder).c_str(), R_OK) == 0)
        return {};
    return Error{"the data folder " + folder.string() + " cannot be written: " + writable.error()};
}

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// A chosen folder as the shell would have read it: "~" and "~/..." start at the home folder.
Result<std::filesystem::path> chosenFolder(const std::string& text, std::string_view source,
                                           const EnvironmentLookup& environment) {
    if (isBlank(text)) return Error{std::string(source) + " is blank: give a folder"};
    if (text == "~" || text.starts_with("~/")) {
        const std::string home = environment("HOME").value_or("");
        if (home.empty()) return Error{std::string(source) + " starts with ~ but HOME is not set"};
        return std::filesystem::path(home) / text.substr(text == "~" ? 1 : 2);
    }
    return std::filesystem::path(text);
}

std::filesystem::path xdgDataFolder(const EnvironmentLookup& environment) {
    const std::string xdg = environment("XDG_DATA_HOME").value_or("");
    std::filesystem::path base;
    if (!xdg.empty()) {
        base = xdg;
    } else {
        const std::string home = environment("HOME").value_or("");
        base = std::filesystem::path(home.empty() ? "/tmp" : home) / ".local" / "share";
    }
    return base / "naming-workbench" / "data";
}

}  // namespace

Result<std::filesystem::path> resolveDataFolder(const std::optional<std::filesystem::path>& explicitFolder,
                                                const std::filesystem::path& executableDir, FolderUse use,
                                                const SystemAccess& access) {
    std::optional<Result<std::filesystem::path>> chosen;
    if (explicitFolder) {
        chosen = chosenFolder(explicitFolder->string(), "--data-dir", access.environment);
    } else if (const std::string fromEnvironment = access.environment("NWB_DATA_DIR").value_or("");
               !fromEnvironment.empty()) {
        chosen = chosenFolder(fromEnvironment, "NWB_DATA_DIR", access.environment);
    }
    if (chosen) {
        if (!chosen->ok()) return Error{chosen->error()};
        if (Status ready = prepareFolder(chosen->value(), use, access); !ready) return Error{ready.error()};
        std::error_code error;
        std::filesystem::path absolute = std::filesystem::absolute(chosen->value(), error);
        return error ? chosen->value() : absolute;
    }
    if (!isInstalledProgramFolder(executableDir)) {
        std::filesystem::path besideProgram = executableDir / "data";
        if (prepareFolder(besideProgram, FolderUse::ReadWrite, access)) return besideProgram;
    }
    std::filesystem::path fallback = xdgDataFolder(access.environment);
    if (Status ready = prepareFolder(fallback, use, access); !ready) return Error{ready.error()};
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
    if (!error) return self.parent_path();
    std::filesystem::path current = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : current;
}

}  // namespace nwb
