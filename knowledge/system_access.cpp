// The real system behind SystemAccess.
#include "knowledge/system_access.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace nwb {

std::optional<std::string> processEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

Status folderWritable(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) == 0) return {};
    return systemError(errno);
}

}  // namespace nwb
