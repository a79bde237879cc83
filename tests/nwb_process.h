// Runs the real nwb binary the build made and collects what it prints.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace nwb::test {

struct NwbRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> lines;  // standard output's lines that are JSON objects, parsed
};

// Runs a shell command line whose standard error goes to `errFile`; collects standard output, the
// exit code and what was written to `errFile`.
inline NwbRun runCommandLine(const std::string& command, const std::filesystem::path& errFile) {
    NwbRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    std::getline(err, run.err, '\0');
    return run;
}

// Runs `nwb ARGUMENTS` (already shell-quoted) with `input` on its standard input and, when given,
// `environment` (NAME=value pairs, already shell-quoted) added to its environment only.
inline NwbRun runNwb(const std::string& arguments, const std::string& input = "",
                     const std::string& environment = "") {
    TemporaryFolder scratch;
    const auto inFile = scratch.path() / "stdin", errFile = scratch.path() / "stderr";
    std::ofstream(inFile, std::ios::binary) << input;
    const std::string command = environment + (environment.empty() ? "" : " ") + std::string(NWB_BINARY_DIR) +
                                "/nwb " + arguments + " <'" + inFile.string() + "' 2>'" + errFile.string() +
                                "'";
    NwbRun run = runCommandLine(command, errFile);
    std::istringstream outLines(run.out);
    for (std::string line; std::getline(outLines, line);)
        if (!line.empty() && line.front() == '{') run.lines.push_back(nlohmann::json::parse(line));
    return run;
}

}  // namespace nwb::test
