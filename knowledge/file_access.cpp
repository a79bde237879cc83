// Bounded reads, moves without replacing and link following over POSIX calls.
#include "knowledge/file_access.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <string>

namespace nwb {

SmallFile readSmallFile(const std::filesystem::path& file, std::size_t maxBytes) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) return {};
        return {FileState::Unreadable, {}, std::strerror(errno)};
    }
    SmallFile result;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        result = {FileState::Unreadable, {}, std::strerror(errno)};
    } else if (!S_ISREG(info.st_mode)) {
        result.state = FileState::NotRegular;
    } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        result.state = FileState::Oversized;
    } else {
        result.state = FileState::Readable;
        std::string& bytes = result.bytes;
        bytes.resize(maxBytes + 1);
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = {FileState::Unreadable, {}, std::strerror(errno)};
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (result.state == FileState::Readable) {
            bytes.resize(got);
            if (got > maxBytes) result = {FileState::Oversized, {}, {}};  // it grew while read
        }
    }
    ::close(fd);
    return result;
}

Error systemError(int errnoValue) {
    ErrorKind kind = ErrorKind::Failed;
    switch (errnoValue) {
        case EEXIST:
        case ENOTEMPTY:
            kind = ErrorKind::AlreadyExists;
            break;
        case EACCES:
        case EPERM:
            kind = ErrorKind::AccessDenied;
            break;
        case EROFS:
            kind = ErrorKind::ReadOnly;
            break;
        case ENOENT:
        case ENOTDIR:
            kind = ErrorKind::NotFound;
            break;
        default:
            break;
    }
    return Error{std::strerror(errnoValue), kind};
}

Status renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    if (errno != EINVAL && errno != ENOSYS) return systemError(errno);
    // The file system cannot rename without replacing: a hard link fails just the same on an
    // existing name.
    if (::link(from.c_str(), to.c_str()) != 0) return systemError(errno);
    ::unlink(from.c_str());
    return {};
}

std::filesystem::path followLinks(const std::filesystem::path& file) {
    std::filesystem::path current = file;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(current, error))) return current;
        std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) return current;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current;
}

namespace {

// A new file beside `file` under a name no other file has, made as any new file is (0666 less the
// umask); its descriptor, or -1 with errno set.
int createBeside(const std::filesystem::path& file, std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = file.string() + ".tmp-";
        for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

Status cannotWrite(const std::filesystem::path& file, const std::string& reason) {
    return Error{"cannot write " + file.string() + ": " + reason};
}

}  // namespace

Status replaceFileAtomically(const std::filesystem::path& requested,
                             const std::function<Status(const std::filesystem::path& temporary)>& write) {
    // A link is followed, so the link stays and the file it points at gets the new content.
    const std::filesystem::path file = followLinks(requested);
    std::string temporary;
    const int fd = createBeside(file, temporary);
    if (fd < 0) return cannotWrite(file, std::strerror(errno));
    // A file that is replaced keeps its permissions (and its group, where the owner may set it).
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
        ::fchmod(fd, existing.st_mode & 07777);
        (void)::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    }
    ::close(fd);
    if (Status written = write(temporary); !written) {
        ::unlink(temporary.c_str());
        return written;
    }
    const int synced = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = synced >= 0 && ::fsync(synced) == 0;
    if (synced >= 0) ok = ::close(synced) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), file.c_str()) != 0) {
        std::string reason = std::strerror(errno);
        ::unlink(temporary.c_str());
        return cannotWrite(file, reason);
    }
    return {};
}

Status writeFileAtomically(const std::filesystem::path& requested, std::string_view bytes) {
    return replaceFileAtomically(requested, [&](const std::filesystem::path& temporary) -> Status {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) return cannotWrite(followLinks(requested), std::strerror(errno));
        std::size_t written = 0;
        while (written < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        const std::string reason = std::strerror(errno);
        const bool closed = ::close(fd) == 0;
        if (written != bytes.size() || !closed) return cannotWrite(followLinks(requested), reason);
        return {};
    });
}

}  // namespace nwb
