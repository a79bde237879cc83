// Where the poetry page reads its poets, titles and poems: the built-in library in memory, or a
// remote service that answers the same questions. Texts are UTF-8; numbers travel as decimal texts,
// as the page shows them. A source is used from the thread that owns it (the desktop program: the
// GUI thread; a remote source's reads wait there while the window's events run).
#pragma once

#include <string>
#include <vector>

#include "knowledge/result.h"

namespace nwb {

struct PoetRow {
    std::string number;  // the poet's number within the dynasty, decimal text
    std::string name;
};

class PoemSource {
public:
    virtual ~PoemSource() = default;

    // True when a read goes over the network and may take long, so that the page shows its
    // progress window meanwhile.
    virtual bool readsRemotely() const { return false; }

    // The poets of a dynasty (code 1..14) in number order. An error when the source cannot be
    // read; an empty list when the dynasty has none.
    virtual Result<std::vector<PoetRow>> poets(int dynasty) = 0;

    // The titles of one poet's poems, in the source's order.
    virtual Result<std::vector<std::string>> titles(int dynasty, const std::string& poetNumber) = 0;

    // The stored text of the poem with that title of that poet (lines joined by "<br>"); an empty
    // text when there is none.
    virtual Result<std::string> poemText(int dynasty, const std::string& poetNumber,
                                         const std::string& title) = 0;
};

}  // namespace nwb
