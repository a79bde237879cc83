// nwb: the Naming Workbench on the command line.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "knowledge/gbk_codec.h"

namespace {

// The command names, for the message about an unknown one.
std::string commandList(const CLI::App& app) {
    std::string names;
    for (const CLI::App* command : app.get_subcommands([](const CLI::App*) { return true; })) {
        if (!names.empty()) names += ", ";
        names += command->get_name();
    }
    return names;
}

// The first argument that is neither a global option nor its value: what was meant as the command.
std::string firstCommandWord(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--data-dir") {
            ++i;
            continue;
        }
        if (!word.empty() && word.front() == '-') continue;
        return word;
    }
    return {};
}

// One plain line for a failure of the option parser.
std::string parseFailureLine(const CLI::App& app, const CLI::ParseError& error, int argc, char** argv) {
    if (app.get_subcommands().empty()) {
        const std::string word = firstCommandWord(argc, argv);
        if (word.empty()) return "a command is required; the commands are " + commandList(app);
        const auto named = [&word](const CLI::App* command) { return command->get_name() == word; };
        if (app.get_subcommands(named).empty())
            return "unknown command " + nwb::cli::quoteInput(word) + "; the commands are " + commandList(app);
    }
    std::string line = error.what();
    for (char& c : line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return line + " (see nwb --help)";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace nwb::cli;
    // A closed pipe is reported as a failed write, like a full disk, instead of ending the program
    // without a word.
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App app{"nwb - the Naming Workbench on the command line (UTF-8 in and out)"};
    app.require_subcommand(1);
    // --json and --data-dir may stand before or after the subcommand.
    app.fallthrough();
    CliContext context;
    app.add_option("--data-dir", context.dataDir, "Folder holding data.dll and setsoft.ini");
    app.add_flag("--json", context.json, "Print one JSON object per result");

    addCharCommands(app, context);
    addScoreCommands(app, context);
    addGenerateCommands(app, context);
    addCalendarCommands(app, context);
    addReportCommands(app, context);
    addCalendarToolCommands(app, context);
    addSavedNameCommands(app, context);
    addNamingModeCommands(app, context);
    addPoetryCommands(app, context);
    addRemoteCommands(app, context);
    addFunToolCommands(app, context);
    addFinderCommands(app, context);

    if (nwb::Status gbk = nwb::checkGbkConversion(); !gbk) {
        std::cerr << "nwb: " << gbk.error() << '\n';
        return 1;
    }
    try {
        app.parse(argc, argv);
        std::cout.flush();
        if (std::fflush(stdout) != 0) CliContext::checkOutput();
        CliContext::checkOutput();
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error);  // --help
        std::cerr << "nwb: " << parseFailureLine(app, error, argc, argv) << '\n';
        return 2;
    } catch (const CliError& error) {
        std::cerr << "nwb: " << terminalText(error.what()) << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "nwb: unexpected failure: " << terminalText(error.what()) << '\n';
        return 1;
    }
    return 0;
}
