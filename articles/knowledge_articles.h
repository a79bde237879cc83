// The knowledge page's 366 article titles and the articles the program carries itself.
//
// Threads: pure functions over texts carried by the program; safe from any thread at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nwb {

inline constexpr int kKnowledgeTitleCount = 366;

// The titles in tree order; item n (from 1) is titles[n - 1].
const std::vector<std::string>& knowledgeTitles();

// The carried article (Markdown, UTF-8, its first line "# " + title) of item n, found by its
// title; nullopt when the program carries none for it.
std::optional<std::string> builtInArticle(int item);

// The titles (UTF-8) of carried articles that match no item, so a test can flag them.
std::vector<std::string> unmatchedArticleTitles();

// The path of item n's page on the content site.
std::string knowledgePagePath(int item);

}  // namespace nwb
