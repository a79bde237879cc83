// Feeds arbitrary bytes as a poem library file to the two readers of a library: the poem library
// that the programs load whole, and the data service's answerer.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "poetry/poem_library.h"
#include "server/library_answerer.h"

namespace {

const std::filesystem::path& libraryFile() {
    static const std::filesystem::path file = [] {
        std::string folder = (std::filesystem::temp_directory_path() / "nwb-library-fuzz-XXXXXX").string();
        return std::filesystem::path(::mkdtemp(folder.data())) / "poems.db";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(libraryFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (auto library = nwb::PoemLibrary::open(libraryFile())) {
        const nwb::PoemLibrary& poems = *library.value();
        for (int dynasty = nwb::kFirstDynasty; dynasty <= nwb::kLastDynasty; ++dynasty)
            for (const nwb::Poet& poet : poems.poets(dynasty)) (void)poems.titles(dynasty, poet.number);
        (void)poems.search("\xd4\xc2");                     // 月
        (void)poems.linesWithPair("\xc3\xf7", "\xd4\xc2");  // 明, 月
        (void)poems.linesWithCharAt("\xd4\xc2", nwb::LinePosition::Last, 5);
    }
    if (auto answerer = nwb::server::LibraryAnswerer::open(libraryFile())) {
        (void)answerer.value()->answer("select zuo from zuo where n_id=6");
        (void)answerer.value()->answer("select content from poem where title like '%a%'");
    }
    return 0;
}
