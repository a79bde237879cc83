// The data files of the articles and reference pages, compiled into the program (see
// articles/CMakeLists.txt). All texts are UTF-8 as the files hold them. Safe from any thread.
#pragma once

#include <string_view>
#include <vector>

namespace nwb {

std::string_view hundredSurnamesFile();  // data/articles/hundred_surnames.txt
std::string_view knowledgeTitlesFile();  // data/knowledge/titles.txt
std::string_view surnameOriginsFile();   // data/knowledge/surname_origins.tsv

// A carried article: its file name (without folder) and its text.
struct ArticleFile {
    std::string_view name;
    std::string_view text;
};

std::vector<ArticleFile> articlesBundle();  // data/knowledge/articles/*.md

}  // namespace nwb
