// The line reader of the "-" inputs.
#include "cli/input_lines.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>

#include "cli/argument_values.h"

namespace nwb::cli {

Result<int> forEachInputLine(std::istream& in, std::ostream& errors, std::string_view what,
                             const std::function<bool(const std::string&)>& handle) {
    int rejected = 0;
    long lineNumber = 0;
    errno = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!handle(line)) {
            errors << "nwb: line " << lineNumber << ": not " << what << ": " << quoteInput(line) << '\n';
            ++rejected;
        }
    }
    // getline ends on the end of the input and on a failure alike; only the stream's bad bit
    // tells them apart (a read error or an allocation that failed inside getline).
    if (in.bad()) {
        const int reason = errno;
        return Error{"cannot read standard input after line " + std::to_string(lineNumber) + ": " +
                     (reason != 0 ? std::strerror(reason) : "the input could not be read")};
    }
    return rejected;
}

}  // namespace nwb::cli
