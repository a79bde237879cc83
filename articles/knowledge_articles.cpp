// The knowledge titles and carried articles.
#include "articles/knowledge_articles.h"

#include <map>

#include "articles/articles_files.h"
#include "knowledge/data_file.h"
#include "knowledge/text.h"

namespace nwb {
namespace {

// The title of an article: its first line without "# " (UTF-8).
std::string articleTitle(std::string_view text) {
    std::string_view first = text.substr(0, text.find('\n'));
    if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
    if (first.substr(0, 2) != "# ") return {};
    first.remove_prefix(2);
    while (!first.empty() && first.back() == ' ') first.remove_suffix(1);
    return std::string(first);
}

// Carried articles by the UTF-8 title they carry.
const std::map<std::string, std::string>& articlesByTitle() {
    static const std::map<std::string, std::string> articles = [] {
        std::map<std::string, std::string> byTitle;
        for (const ArticleFile& file : articlesBundle()) byTitle.emplace(articleTitle(file.text), file.text);
        return byTitle;
    }();
    return articles;
}

}  // namespace

const std::vector<std::string>& knowledgeTitles() {
    static const std::vector<std::string> titles = [] {
        const std::vector<std::string_view> lines = dataLines(knowledgeTitlesFile());
        return std::vector<std::string>(lines.begin(), lines.end());
    }();
    return titles;
}

std::optional<std::string> builtInArticle(int item) {
    const auto& titles = knowledgeTitles();
    if (item < 1 || item > static_cast<int>(titles.size())) return std::nullopt;
    const auto found = articlesByTitle().find(titles[item - 1]);
    if (found == articlesByTitle().end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> unmatchedArticleTitles() {
    std::vector<std::string> unmatched;
    for (const auto& [title, text] : articlesByTitle()) {
        bool found = false;
        for (const std::string& known : knowledgeTitles()) found = found || known == title;
        if (!found) unmatched.push_back(title);
    }
    return unmatched;
}

std::string knowledgePagePath(int item) {
    return "/P20090828/page2/2009_05_09_" + std::to_string(item) + ".htm";
}

}  // namespace nwb
