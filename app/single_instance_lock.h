// One running copy per data folder: a lock on a file in that folder.
//
// The lock is an flock() on data folder/naming-workbench.lock. The kernel drops it when the
// process ends in any way, so a crash never leaves a stale lock behind, and copies that use
// different data folders do not see each other.
#pragma once

#include <filesystem>
#include <optional>

#include "knowledge/result.h"

namespace nwb::app {

class SingleInstanceLock final {
public:
    // Takes the lock. Fails with kind Busy when another running copy holds it, and
    // with a message naming the file when the lock file cannot be opened (for example when a
    // folder stands in its place): a copy never runs unguarded.
    static Result<SingleInstanceLock> acquire(const std::filesystem::path& dataFolder);

    SingleInstanceLock(SingleInstanceLock&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    SingleInstanceLock& operator=(SingleInstanceLock&&) = delete;
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    ~SingleInstanceLock();

    static std::filesystem::path lockFile(const std::filesystem::path& dataFolder) {
        return dataFolder / "naming-workbench.lock";
    }

private:
    explicit SingleInstanceLock(int fd) : m_fd(fd) {}
    int m_fd;
};

}  // namespace nwb::app
