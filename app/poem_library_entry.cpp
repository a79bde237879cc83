#include "app/poem_library_entry.h"

namespace nwb::app {

SharedPoemLibrary openSharedPoemLibrary(const std::filesystem::path& file) {
    auto opened = PoemLibrary::open(file);
    if (!opened) return opened.failure();
    return std::shared_ptr<const PoemLibrary>(std::move(opened).value());
}

}  // namespace nwb::app
