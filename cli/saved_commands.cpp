// nwb saved, save and unsave: the saved names (table mz of data.dll), as the saved-names page
// shows them.
#include "cli/commands.h"
#include "cli/json_output.h"
#include "evaluation/name_score.h"
#include "knowledge/name_input.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

// The typed full name, checked as the window checks a typed name.
std::string fullNameArgument(const std::string& typed) {
    std::string fullName = CliContext::checkedText(typed, "the name");
    if (Status checked = checkFullName(fullName); !checked) throw CliError(checked.error() + ": " + typed);
    return fullName;
}

std::vector<SavedName> savedNames(CliContext& context) {
    auto saved = context.database().savedNames();
    if (!saved) throw CliError(saved.error());
    return std::move(saved).value();
}

void addSaved(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("saved", "The saved names in table order, with their pinyin and score");
    command->callback([&context] {
        int number = 1;  // counted from 1, as the saved-names page shows them
        for (const SavedName& saved : savedNames(context)) {
            const int score = scoreNameValue(saved.name, context.sancai());
            const std::vector<Syllable> readings = fullNameReadings(saved.name);
            const Json row = {{"number", number},
                              {"name", saved.name},
                              {"pinyin", plainPinyinText(readings)},
                              {"pinyinMarked", markedPinyinText(readings)},
                              {"score", score},
                              {"tag", scoreTag(score)}};
            context.print(row, std::to_string(number) + "  " + row["name"].get<std::string>() + "  " +
                                   row["pinyinMarked"].get<std::string>() + "  " +
                                   row["tag"].get<std::string>());
            ++number;
        }
    });
}

void addSave(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("save", "Save a full name to the saved names (once)");
    auto name = std::make_shared<std::string>();
    command->add_option("NAME", *name, "Surname followed by the given name, e.g. 王小明")->required();
    command->callback([&context, name] {
        const std::string fullName = fullNameArgument(*name);
        bool present = false;
        for (const SavedName& saved : savedNames(context)) present = present || saved.name == fullName;
        if (!present) {
            if (Status added = context.database().addSavedName(fullName); !added)
                throw CliError(added.error());
        }
        context.print({{"name", *name}, {"added", !present}},
                      present ? *name + " is already among the saved names" : "saved " + *name);
    });
}

void addUnsave(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("unsave", "Remove a full name from the saved names");
    auto name = std::make_shared<std::string>();
    command->add_option("NAME", *name, "The saved full name")->required();
    command->callback([&context, name] {
        const std::string fullName = fullNameArgument(*name);
        int removed = 0;
        for (const SavedName& saved : savedNames(context)) {
            if (saved.name != fullName) continue;
            if (Status deleted = context.database().deleteSavedName(saved.record); !deleted)
                throw CliError(deleted.error());
            ++removed;
        }
        if (removed == 0) throw CliError(*name + " is not among the saved names");
        context.print({{"name", *name}, {"removed", removed}}, "removed " + *name);
    });
}

}  // namespace

void addSavedNameCommands(CLI::App& app, CliContext& context) {
    addSaved(app, context);
    addSave(app, context);
    addUnsave(app, context);
}

}  // namespace nwb::cli
