// Reading one input a line, for the commands that take "-" to read standard input.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb::cli {

// Hands every non-blank line of `in` (without its line break, LF or CR LF) to `handle`, and
// writes one line to `errors` for each line that `handle` rejects, with its number and the start
// of the line. Returns how many were rejected. Fails when reading stops before the end of the
// input (a read error, or memory running out for a line): what was read stays handled, but the
// input was not read to its end.
Result<int> forEachInputLine(std::istream& in, std::ostream& errors, std::string_view what,
                             const std::function<bool(const std::string&)>& handle);

}  // namespace nwb::cli
