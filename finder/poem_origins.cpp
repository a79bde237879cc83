// Poem origins from the poem library: one pass over the library for a whole table.
#include "finder/poem_origins.h"

#include <mutex>

#include "poetry/poem_library.h"

namespace nwb {
namespace {

std::vector<std::optional<PoemOrigin>> originsOf(const PoemLibrary& library,
                                                 const std::vector<std::string>& pairs) {
    std::vector<std::optional<PoemOrigin>> origins;
    origins.reserve(pairs.size());
    for (const std::optional<PoemLine>& line : library.firstLinesWithPairs(pairs)) {
        if (line)
            origins.push_back(PoemOrigin{line->poem->title, line->poem->poet, line->text});
        else
            origins.emplace_back();
    }
    return origins;
}

// The library file and, once it could be read, the library.
struct LibraryFile {
    std::filesystem::path file;
    std::mutex opening;
    std::shared_ptr<const PoemLibrary> library;

    std::shared_ptr<const PoemLibrary> get() {
        std::lock_guard lock(opening);
        if (!library) {
            auto opened = PoemLibrary::open(file);
            if (opened) library = std::move(opened).value();
        }
        return library;
    }
};

}  // namespace

OriginLookup originsInLibrary(std::shared_ptr<const PoemLibrary> library) {
    return [library = std::move(library)](const std::vector<std::string>& pairs) {
        return library ? originsOf(*library, pairs) : std::vector<std::optional<PoemOrigin>>(pairs.size());
    };
}

OriginLookup originsInLibraryFile(std::filesystem::path file) {
    auto shared = std::make_shared<LibraryFile>();
    shared->file = std::move(file);
    return [shared](const std::vector<std::string>& pairs) {
        const std::shared_ptr<const PoemLibrary> library = shared->get();
        return library ? originsOf(*library, pairs) : std::vector<std::optional<PoemOrigin>>(pairs.size());
    };
}

}  // namespace nwb
