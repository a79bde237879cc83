// The acrostics' lines from the program's poem library.
//
// Threads: linesWith may be asked from several threads at once, as the poem library may.
#pragma once

#include "fortune/acrostic.h"
#include "poetry/poem_library.h"

namespace nwb {

class PoemLibraryLines final : public PoemLineSource {
public:
    // `library` must outlive this source.
    explicit PoemLibraryLines(const PoemLibrary& library) : m_library(library) {}

    // Each line followed by its poet and title: 春眠不觉晓（孟浩然《春晓》）.
    std::vector<std::string> linesWith(std::string_view character, HidePosition position, int length,
                                       std::size_t limit) const override;

private:
    const PoemLibrary& m_library;
};

}  // namespace nwb
