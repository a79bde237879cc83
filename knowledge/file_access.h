// Careful file access for the program's own files: bounded reads of regular files only, moves
// that never replace an existing file, and following links instead of replacing them.
#pragma once

#include <cstddef>
#include <filesystem>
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

// Moves `from` to `to` unless `to` exists (also when it is a folder or a dangling link). Returns 0
// on success, else the errno value: EEXIST when `to` exists.
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes `bytes` to `file` through a temporary file in the same folder, flushed to disk and renamed
// into place. When `file` is a symbolic link, the file it points at is written instead.
Status writeFileAtomically(const std::filesystem::path& file, std::string_view bytes);

// The file a chain of symbolic links ends at (relative links resolved against their folder); the
// path itself when it is no link. Gives up after 40 links and returns the last one reached.
std::filesystem::path followLinks(const std::filesystem::path& file);

}  // namespace nwb
