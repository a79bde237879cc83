// What every nwb subcommand shares: the global options, the data folder and the local database,
// opened on first use, and the output helpers.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "evaluation/sancai.h"
#include "knowledge/deployment_settings.h"
#include "knowledge/local_database.h"

namespace nwb::cli {

// A failure to report on one line of stderr; main() turns it into a non-zero exit.
class CliError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CliContext final {
public:
    std::optional<std::filesystem::path> dataDir;  // --data-dir
    bool json = false;                             // --json

    // The local database in the data folder, created when missing; opened read-only when the folder
    // cannot be written but holds a complete database (every command of nwb only reads it).
    // Throws CliError.
    LocalDatabase& database();

    // deployment.ini of the data folder with its environment overrides; the defaults and the
    // environment alone when there is no usable data folder.
    DeploymentSettings deployment() const;

    // The three-talent rows of the database, loaded once.
    const SancaiTable& sancai();

    // Command-line text as the core takes it: the text itself when it is valid UTF-8; throws
    // CliError naming `what` otherwise.
    static std::string checkedText(std::string_view text, std::string_view what);

    // Prints one result: the JSON object on one line with --json, otherwise the human text.
    // Throws CliError when standard output cannot be written.
    void print(const nlohmann::ordered_json& object, const std::string& humanText) const;

    // Prints one JSON line whatever --json says (the line-per-item outputs). Throws CliError when
    // standard output cannot be written.
    static void printJson(const nlohmann::ordered_json& object);

    // Throws CliError when writing to standard output has failed (a full disk, a closed pipe).
    // Output is buffered, so a failure shows at the latest when main() flushes it.
    static void checkOutput();

private:
    std::unique_ptr<LocalDatabase> m_database;
    std::unique_ptr<SancaiTable> m_sancai;
};

}  // namespace nwb::cli
