// One registration function per subsystem: each adds its subcommands to the nwb app.
#pragma once

#include <CLI/CLI.hpp>

#include "cli/cli_context.h"

namespace nwb::cli {

void addCharCommands(CLI::App& app, CliContext& context);
void addScoreCommands(CLI::App& app, CliContext& context);
void addGenerateCommands(CLI::App& app, CliContext& context);
void addCalendarCommands(CLI::App& app, CliContext& context);
void addReportCommands(CLI::App& app, CliContext& context);
void addCalendarToolCommands(CLI::App& app, CliContext& context);
void addSavedNameCommands(CLI::App& app, CliContext& context);
void addNamingModeCommands(CLI::App& app, CliContext& context);
void addPoetryCommands(CLI::App& app, CliContext& context);
void addRemoteCommands(CLI::App& app, CliContext& context);
void addFunToolCommands(CLI::App& app, CliContext& context);
void addFinderCommands(CLI::App& app, CliContext& context);

}  // namespace nwb::cli
