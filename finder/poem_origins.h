// Where given names come from in classical poetry, answered by the built-in poem library.
#pragma once

#include <filesystem>
#include <memory>

#include "finder/name_judge.h"

namespace nwb {

class PoemLibrary;

// The origins in an open library: for each pair the first line the library gives for it (诗经 and
// 楚辞 first, then 唐诗, 宋词, then the rest), with the poem's title and poet. The lookup keeps
// the library alive and may be called from any thread.
OriginLookup originsInLibrary(std::shared_ptr<const PoemLibrary> library);

// The same from the library file, opened at the first lookup on the thread that asks (the window
// thread never waits for it). While the file is missing or cannot be read every name simply has no
// origin, and the next lookup tries the file again, so a library installed later is picked up.
// Safe to call from several threads.
OriginLookup originsInLibraryFile(std::filesystem::path file);

}  // namespace nwb
