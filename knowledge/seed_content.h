// The built-in texts a new local database is filled with (data/seed/*.tsv, compiled in).
#pragma once

#include <string_view>

namespace nwb {

// Tab-separated UTF-8 text with a header line: num, title, verdict, foundation, meaning.
std::string_view numerologySeedTsv();

// Tab-separated UTF-8 text with a header line: title, lead, verdict, explanation.
std::string_view sancaiSeedTsv();

// The three-talent rows as the program shipped them until December 2026, same form: a database
// that still holds exactly these rows (the user edited none) gets the rows of sancaiSeedTsv.
std::string_view previousSancaiSeedTsv();

}  // namespace nwb
