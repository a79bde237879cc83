// The program's reach into the system: reading and writing its own files and looking up the
// environment. Parts that touch files or the environment take a SystemAccess, so a test can make
// one step fail (a write refused, a variable set) without changing permissions or the process
// environment. The default value is the real system.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "knowledge/file_access.h"
#include "knowledge/result.h"

namespace nwb {

// Looks up an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;
std::optional<std::string> processEnvironment(const std::string& name);

// Succeeds when files can be created in `folder`; else fails with the system's words and kind
// AccessDenied, ReadOnly, NotFound or Failed. Safe from any thread.
Status folderWritable(const std::filesystem::path& folder);

struct SystemAccess {
    std::function<SmallFile(const std::filesystem::path&, std::size_t maxBytes)> readSmall = readSmallFile;
    std::function<Status(const std::filesystem::path&, std::string_view bytes)> writeAtomically =
        writeFileAtomically;
    std::function<Status(const std::filesystem::path& from, const std::filesystem::path& to)> moveAside =
        renameWithoutReplacing;
    std::function<Status(const std::filesystem::path&)> canWriteIn = folderWritable;
    EnvironmentLookup environment = processEnvironment;
};

}  // namespace nwb
