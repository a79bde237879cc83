// Shared pieces of the finder tests: the three-talent table of a new database and a small
// unlucky-word list.
#pragma once

#include <string>
#include <vector>

#include "evaluation/sancai.h"
#include "evaluation/unlucky_words.h"
#include "knowledge/seed_content.h"
#include "knowledge/seed_rows.h"
#include "tests/test_support.h"

namespace nwb::test {

// The SC rows a new local database is filled with, so verdicts take points off as in the program.
inline SancaiTable seedSancai() {
    std::vector<SancaiRow> rows;
    const auto seed = parseSeedRows(sancaiSeedTsv(), 4);
    for (const SeedRow& row : seed.value())
        rows.push_back({std::string(row[0]), std::string(row[1]), std::string(row[2]), std::string(row[3])});
    return SancaiTable(rows);
}

inline const std::vector<UnluckyWord>& fixtureWords() {
    static const std::vector<UnluckyWord> words =
        parseUnluckyWords("word\tpinyin\tcategory\n饭桶\tfan4 tong3\tinsult\n杜子腾\tdu4 zi5 teng2\tpun\n")
            .value();
    return words;
}

}  // namespace nwb::test
