// The texts of the poetry page: dynasty captions, the poem box text, the quoted title of a select
// condition and the address of a web search for a name. Plain functions of their arguments:
// callable from any thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nwb {

// The caption of a dynasty button ("6.唐") and the button's object name ("超级按钮_唐"), UTF-8;
// empty for a code outside 1..14.
std::string dynastyCaption(int code);
std::string dynastyButtonName(int code);

// The lines of a stored poem: the text split at each "<br>" (exact, case-sensitive), an empty
// last piece dropped.
std::vector<std::string> splitPoemLines(std::string_view content);

// The poem box's text: each line followed by CR LF, then every occurrence of `pageTrailer`
// removed (nothing is removed when it is empty).
std::string poemBoxText(std::string_view content, std::string_view pageTrailer);

// `text` with every "'" doubled, for a quoted text inside a select condition.
std::string doubleQuotes(std::string_view text);

// The address of a web search for `nameUtf8`: `searchPage` (the built-in page when empty),
// then "?wd=" (or "&wd=" when the page has a query) with the name percent-encoded as UTF-8, then
// the search's fixed keys. The name can never add keys or change the address.
std::string nameSearchAddress(std::string_view searchPage, std::string_view nameUtf8);

// The page used when no search page is configured.
inline constexpr std::string_view kDefaultSearchPage = "https://www.baidu.com/s";

}  // namespace nwb
