// The poetry page's source over the built-in poem library, in memory: reads never wait. Callable
// from any thread (the library is never changed after it opens).
#pragma once

#include "poetry/poem_library.h"
#include "poetry/poem_source.h"

namespace nwb {

class LibraryPoemSource final : public PoemSource {
public:
    // `library` must outlive this source.
    explicit LibraryPoemSource(const PoemLibrary& library) : m_library(library) {}

    Result<std::vector<PoetRow>> poets(int dynasty) override;
    Result<std::vector<std::string>> titles(int dynasty, const std::string& poetNumber) override;
    Result<std::string> poemText(int dynasty, const std::string& poetNumber,
                                 const std::string& title) override;

private:
    const PoemLibrary& m_library;
};

}  // namespace nwb
