// The data files of the fun tools, compiled into the program (see funtools/CMakeLists.txt). All
// texts are UTF-8 as the files hold them.
#pragma once

#include <string_view>
#include <vector>

namespace nwb {

std::string_view boyGirlChartTsv();      // data/funtools/boy_girl_chart.tsv
std::string_view zodiacRelationsTsv();   // data/funtools/zodiac_relations.tsv
std::string_view bloodPairsTsv();        // data/funtools/blood_pairs.tsv
std::string_view starAspectsTsv();       // data/funtools/star_aspects.tsv
std::string_view fingerprintTsv();       // data/funtools/fingerprint.tsv
std::string_view hundredSurnamesFile();  // data/funtools/hundred_surnames.txt
std::string_view knowledgeTitlesFile();  // data/knowledge/titles.txt

// A carried file: its name (without folder) and its text.
struct EmbeddedFile {
    std::string_view name;
    std::string_view text;
};

std::vector<EmbeddedFile> fortunesBundle();   // data/funtools/zodiac_2012/*.txt
std::vector<EmbeddedFile> articlesBundle();   // data/knowledge/articles/*.md
std::vector<EmbeddedFile> festivalsBundle();  // data/funtools/festivals.tsv, when present

}  // namespace nwb
