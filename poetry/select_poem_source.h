// The poetry page's source over select queries: the poet, title and poem reads of the page as
// single-field select requests on the tables zuo and poem, sent to the configured data service.
// Used from the thread that owns it (the desktop program: the GUI thread, where RemoteService runs).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "poetry/poem_source.h"

namespace nwb {

// One select request: "select FIELD from TABLE where CONDITION".
struct PoemSelect {
    std::string table;
    std::string field;
    std::string condition;
};

// Sends a select request and gives the value of each row of its reply, in the reply's order;
// an error when no reply came.
using PoemSelectFunction = std::function<Result<std::vector<std::string>>(const PoemSelect& request)>;

class SelectPoemSource final : public PoemSource {
public:
    // `remote`: whether `select` goes over the network (the page then shows its progress window).
    SelectPoemSource(PoemSelectFunction select, bool remote)
        : m_select(std::move(select)), m_remote(remote) {}

    bool readsRemotely() const override { return m_remote; }

    // Two requests on zuo with the condition " n_id=" + code: the names, then the numbers. A reply
    // with fewer numbers than names leaves the missing numbers empty.
    Result<std::vector<PoetRow>> poets(int dynasty) override;

    // "title" of poem where "id1= " + code + " and  id2= " + poet. A poet number that is not a
    // decimal number is refused without a request.
    Result<std::vector<std::string>> titles(int dynasty, const std::string& poetNumber) override;

    // "content" of poem: the poem of that poet with exactly that title, or, when there is none,
    // the first whose title contains it; a "'" in the title is doubled inside the quoted text.
    Result<std::string> poemText(int dynasty, const std::string& poetNumber,
                                 const std::string& title) override;

private:
    PoemSelectFunction m_select;
    bool m_remote;
};

}  // namespace nwb
