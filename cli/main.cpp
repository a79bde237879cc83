// nwb: the Naming Workbench on the command line.
#include <iostream>

#include "cli/commands.h"

int main(int argc, char** argv) {
    using namespace nwb::cli;
    CLI::App app{"nwb - the Naming Workbench on the command line (UTF-8 in and out)"};
    app.require_subcommand(1);
    CliContext context;
    app.add_option("--data-dir", context.dataDir, "Folder holding data.dll and setsoft.ini");
    app.add_flag("--json", context.json, "Print one JSON object per result");

    addCharCommands(app, context);
    addScoreCommands(app, context);
    addGenerateCommands(app, context);
    addCalendarCommands(app, context);
    addReportCommands(app, context);
    addCalendarToolCommands(app, context);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const CliError& error) {
        std::cerr << "nwb: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "nwb: unexpected failure: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
