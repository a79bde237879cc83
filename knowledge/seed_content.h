// The built-in texts a new local database is filled with (data/seed/*.tsv, compiled in).
#pragma once

#include <string_view>

namespace nwb {

// Tab-separated UTF-8 text with a header line: num, title, verdict, foundation, meaning.
std::string_view numerologySeedTsv();

// Tab-separated UTF-8 text with a header line: title, lead, verdict, explanation.
std::string_view sancaiSeedTsv();

}  // namespace nwb
