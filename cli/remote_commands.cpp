// nwb scramble, remote and serve: the remote data service's scrambler, its client and the
// reference service.
#include <iostream>
#include <memory>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "knowledge/data_folder.h"
#include "knowledge/deployment_settings.h"
#include "knowledge/text.h"
#include "poetry/poem_library_file.h"
#include "remote/remote_service.h"
#include "server/reference_server.h"

namespace nwb::cli {
namespace {

// Options every remote command shares; empty ones fall back to the deployment settings.
struct RemoteOptions {
    std::string host;
    std::string key;
    std::string library;
};

std::string keyOf(const RemoteOptions& options, const DeploymentSettings& settings) {
    return options.key.empty() ? settings.scramblerKey : options.key;
}

remote::ScramblerKey parsedKey(const std::string& text) {
    auto key =
        remote::parseScramblerKey(text.empty() ? remote::kBuiltInScramblerKey : std::string_view(text));
    if (!key) throw CliError(key.error());
    return key.value();
}

std::filesystem::path libraryOf(const RemoteOptions& options, const DeploymentSettings& settings) {
    return poemLibraryFile(options.library.empty() ? settings.poemLibrary : options.library,
                           executableFolder());
}

void addRemoteOptions(CLI::App& command, RemoteOptions& options, bool withLibrary) {
    command.add_option("--host", options.host,
                       "Service host[:port] (default: service_host of deployment.ini)");
    command.add_option("--key", options.key, "Scrambler key (default: scrambler_key of deployment.ini)");
    if (withLibrary)
        command.add_option("--library", options.library, "Poem library file answering without a host");
}

void addScramble(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("scramble", "The scrambled form of a text, as the service's requests carry it");
    auto text = std::make_shared<std::string>();
    auto options = std::make_shared<RemoteOptions>();
    command->add_option("TEXT", *text, "The plain text")->required();
    command->add_option("--key", options->key, "Scrambler key (default: scrambler_key of deployment.ini)");
    command->callback([&context, text, options] {
        const remote::ScramblerKey key = parsedKey(keyOf(*options, context.deployment()));
        // The service reads GBK: a character GBK lacks cannot be sent, so it is refused here.
        auto scrambled = remote::scrambleUtf8Text(CliContext::checkedText(*text, "the text"), key);
        if (!scrambled) throw CliError("the text " + quoteInput(*text) + ": " + scrambled.error());
        context.print({{"text", *text}, {"scrambled", scrambled.value()}}, scrambled.value());
    });
}

// Asks the service at `host` for its time and sets the service's clock from it, as the program
// connects; the time reply itself. Fails with the reason when the service gives no time.
std::string connectTo(remote::RemoteService& service, const std::string& host, const RemoteOptions& options,
                      const DeploymentSettings& settings) {
    if (Status key = service.setScramblerKey(keyOf(options, settings)); !key) throw CliError(key.error());
    service.setServiceAddress(remote::RemoteService::baseAddressOfHost(host), settings.serviceScript);
    auto answered = service.serverTime();
    if (!answered) throw CliError("the service at " + host + " did not answer: " + answered.error());
    service.clock().set(remote::parseServerTime(answered.value()));
    return std::move(answered).value();
}

void addRemote(CLI::App& app, CliContext& context) {
    auto* group = app.add_subcommand("remote", "Ask the remote data service (or the built-in poem library)");
    group->require_subcommand(1);
    auto options = std::make_shared<RemoteOptions>();

    auto* time = group->add_subcommand("time", "The service's date and time");
    addRemoteOptions(*time, *options, false);
    time->callback([&context, options] {
        const DeploymentSettings settings = context.deployment();
        const std::string host = options->host.empty() ? settings.serviceHost : options->host;
        if (host.empty())
            throw CliError("no service host; give --host or set service_host in deployment.ini");
        remote::HttpClient http;
        remote::RemoteService service(http);
        const std::string answered = connectTo(service, host, *options, settings);
        if (!remote::holdsServerTime(answered))
            throw CliError("the service at " + host +
                           " gave a reply that is no time: " + quoteInput(answered));
        const std::string& reply = answered;
        const remote::ServerClock& clock = service.clock();
        char timeOfDay[16];
        std::snprintf(timeOfDay, sizeof timeOfDay, "%02d:%02d:%02d", clock.hour(), clock.minute(),
                      clock.second());
        context.print({{"reply", reply}, {"timeOfDay", timeOfDay}}, reply + "  (" + timeOfDay + ")");
    });

    auto* select = group->add_subcommand(
        "select", "Run one select on the service, or on the poem library without a host");
    auto table = std::make_shared<std::string>();
    auto field = std::make_shared<std::string>();
    auto condition = std::make_shared<std::string>();
    select->add_option("TABLE", *table, "sys, zuo or poem")->required();
    select->add_option("FIELD", *field, "The field, or \"\" for all")->required();
    select->add_option("CONDITION", *condition, "The condition after where, or \"\" for every row")
        ->required();
    addRemoteOptions(*select, *options, true);
    select->callback([&context, options, table, field, condition] {
        const DeploymentSettings settings = context.deployment();
        const std::string host = options->host.empty() ? settings.serviceHost : options->host;
        const std::string statement = remote::RemoteService::buildSelect(
            *table, *field, CliContext::checkedText(*condition, "the condition"));
        std::string reply;
        if (host.empty()) {
            // The same reader and library the program uses offline, with the reason of a refusal.
            auto library = server::LibraryAnswerer::open(libraryOf(*options, settings));
            if (!library) throw CliError(library.error());
            auto answered = library.value()->answer(statement);
            if (!answered) throw CliError("refused: " + answered.error());
            reply = std::move(answered).value();
        } else {
            remote::HttpClient http;
            remote::RemoteService service(http);
            (void)connectTo(service, host, *options, settings);
            auto answered =
                service.selectReply(*table, *field, CliContext::checkedText(*condition, "the condition"));
            if (!answered) throw CliError("the service at " + host + ": " + answered.error());
            reply = std::move(answered).value();
        }
        auto rows = remote::countedReplyValues(reply);
        if (!rows) throw CliError("the service at " + host + ": " + rows.error());
        int row = 1;
        for (const std::string& value : rows.value()) {
            const std::string& text = value;
            context.print({{"row", row++}, {"value", text}}, terminalText(text, false));
        }
    });
}

void addServe(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("serve", "Run the reference data service until stopped");
    auto port = std::make_shared<int>(0);
    auto options = std::make_shared<RemoteOptions>();
    auto bind = std::make_shared<std::string>("127.0.0.1");
    auto notice = std::make_shared<server::UpdateNotice>(server::UpdateNotice{remote::ownVersionTail(), ""});
    command->add_option("--port", *port, "Port to listen on (0: any free port, which is printed)")
        ->required()
        ->check(CLI::Range(0, 65535));
    command->add_option("--library", options->library, "Library file with the tables sys, zuo and poem");
    command->add_option("--bind", *bind, "Address to listen on (0.0.0.0: every interface)");
    command->add_option("--key", options->key, "Scrambler key (default: scrambler_key of deployment.ini)");
    command->add_option("--latest-version", notice->latestVersion,
                        "Version tail named to update checks when the library has no sys table");
    command->add_option("--download-page", notice->downloadPage, "Download page named with it");
    command->callback([&context, port, options, bind, notice] {
        const DeploymentSettings settings = context.deployment();
        server::ServerOptions serverOptions;
        serverOptions.bindAddress = *bind;
        serverOptions.port = *port;
        serverOptions.library = libraryOf(*options, settings);
        serverOptions.scramblerKey = keyOf(*options, settings);
        serverOptions.notice = *notice;
        auto started = server::ReferenceServer::start(serverOptions);
        if (!started) throw CliError(started.error());
        const std::string address =
            started.value()->baseAddress() + std::string(remote::RemoteService::kScriptName);
        context.print(
            {{"serving", address}, {"port", started.value()->port()}, {"library", serverOptions.library}},
            "serving " + address + " from " + serverOptions.library.string());
        // Nobody could learn a free port that was not written: a failed write ends the service.
        std::cout.flush();
        CliContext::checkOutput();
        started.value()->wait();
    });
}

}  // namespace

void addRemoteCommands(CLI::App& app, CliContext& context) {
    addScramble(app, context);
    addRemote(app, context);
    addServe(app, context);
}

}  // namespace nwb::cli
