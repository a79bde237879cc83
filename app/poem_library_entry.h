// The program's poem library: read once at start-up and shared by the poetry page, the acrostics of
// the fun tools and the finder's poem origins.
#pragma once

#include <filesystem>
#include <memory>

#include "knowledge/result.h"
#include "poetry/poem_library.h"

namespace nwb::app {

// The library, or why it cannot be read (without it, poetry needs a data service, the acrostics
// say that no library is installed and the finder's 出处 column stays empty).
using SharedPoemLibrary = Result<std::shared_ptr<const PoemLibrary>>;

// Called once at start-up (GUI thread); the library it gives is never changed and may be read from
// any thread.
SharedPoemLibrary openSharedPoemLibrary(const std::filesystem::path& file);

}  // namespace nwb::app
