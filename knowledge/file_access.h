// Careful file access for the program's own files: bounded reads of regular files only, moves
// that never replace an existing file, and following links instead of replacing them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb {

// What reading a small file found.
enum class FileState {
    Missing,     // no file (or a link whose target is missing)
    Readable,    // `bytes` holds the whole file
    Unreadable,  // it exists but could not be read; `reason` says why
    NotRegular,  // a folder, device, FIFO or socket: never read
    Oversized,   // larger than the limit: not read
};

struct SmallFile {
    FileState state = FileState::Missing;
    std::string bytes;
    std::string reason;  // for Unreadable: the system's words
};

// Reads `file` (following links) when it is a regular file of at most `maxBytes`. Never blocks on
// a FIFO and never reads more than `maxBytes` + 1 bytes. Safe from any thread.
SmallFile readSmallFile(const std::filesystem::path& file, std::size_t maxBytes);

// Moves `from` to `to` unless `to` exists (also when it is a folder or a dangling link). Fails
// with the system's words and kind AlreadyExists when `to` exists (else AccessDenied, ReadOnly,
// NotFound or Failed). Safe from any thread.
Status renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// The system's failure `errnoValue` as an error: its words (strerror) and the matching kind.
Error systemError(int errnoValue);

// Replaces `file` in one step: `write` fills a new file beside it under a name no other file has
// (it may open that path again, truncating, but must not remove it), which is then flushed to disk
// and renamed over `file`. When `file` is a symbolic link, the file it points at is replaced and
// the link stays. A replaced file keeps its permission bits; a new one gets the usual 0666 less
// the umask. On failure (`write`'s error, or the system's) `file` is as it was and the temporary
// file is gone; no other file is ever touched.
Status replaceFileAtomically(const std::filesystem::path& file,
                             const std::function<Status(const std::filesystem::path& temporary)>& write);

// replaceFileAtomically with `bytes` as the new content.
Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The file a chain of symbolic links ends at (relative links resolved against their folder); the
// path itself when it is no link. Gives up after 40 links and returns the last one reached.
std::filesystem::path followLinks(const std::filesystem::path& file);

}  // namespace nwb
