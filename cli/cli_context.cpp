// Shared state of the nwb subcommands.
#include "cli/cli_context.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "cli/argument_values.h"
#include "cli/json_output.h"
#include "knowledge/data_folder.h"
#include "knowledge/text.h"

namespace nwb::cli {

LocalDatabase& CliContext::database() {
    if (m_database) return *m_database;
    auto folder = resolveDataFolder(dataDir, executableFolder(), FolderUse::ReadOnlyIsEnough);
    if (!folder) throw CliError(folder.error());
    auto opened = LocalDatabase::open(localDatabaseFile(folder.value()));
    if (!opened) throw CliError(opened.error());
    m_database = std::move(opened).value();
    return *m_database;
}

DeploymentSettings CliContext::deployment() const {
    auto folder = resolveDataFolder(dataDir, executableFolder(), FolderUse::ReadOnlyIsEnough);
    return loadDeploymentSettings(folder ? deploymentSettingsFile(folder.value()) : std::filesystem::path());
}

const SancaiTable& CliContext::sancai() {
    if (m_sancai) return *m_sancai;
    auto rows = database().allSancaiRows();
    if (!rows) throw CliError(rows.error());
    m_sancai = std::make_unique<SancaiTable>(rows.value());
    return *m_sancai;
}

std::string CliContext::checkedText(std::string_view text, std::string_view what) {
    auto checked = checkedUtf8(text);
    if (!checked) throw CliError(std::string(what) + " " + quoteInput(text) + ": " + checked.error());
    return std::move(checked).value();
}

void CliContext::print(const Json& object, const std::string& humanText) const {
    // Texts may come from a service or a library file: no control character reaches the terminal.
    std::cout << (json ? jsonLine(object) : terminalText(humanText)) << '\n';
    checkOutput();
}

void CliContext::printJson(const Json& object) {
    std::cout << jsonLine(object) << '\n';
    checkOutput();
}

void CliContext::checkOutput() {
    if (std::cout.good() && !std::ferror(stdout)) return;
    const int reason = errno;
    throw CliError(std::string("cannot write the output: ") +
                   (reason != 0 ? std::strerror(reason) : "standard output failed"));
}

}  // namespace nwb::cli
