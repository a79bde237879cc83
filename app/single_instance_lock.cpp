// The single-instance lock over flock().
#include "app/single_instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace nwb::app {

Result<SingleInstanceLock> SingleInstanceLock::acquire(const std::filesystem::path& dataFolder) {
    // O_CLOEXEC: a browser started from the program must not inherit the lock and outlive us.
    int fd = ::open(lockFile(dataFolder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Error{lockFile(dataFolder).string() + ": " + std::strerror(errno)};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(fd);
        if (reason == EWOULDBLOCK) return Error{"another copy runs", ErrorKind::Busy};
        return Error{lockFile(dataFolder).string() + ": " + std::strerror(reason)};
    }
    // The process id, for a person who wonders which copy runs.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::write(fd, pid.data(), pid.size()) < 0) {
        // Only informative; the lock holds without it.
    }
    return SingleInstanceLock(fd);
}

SingleInstanceLock::~SingleInstanceLock() {
    if (m_fd >= 0) ::close(m_fd);  // closing drops the lock; the file stays for the next start
}

}  // namespace nwb::app
