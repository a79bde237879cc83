// nwb poets, titles, poem and poems search: the built-in poem library, as the poetry page
// browses it.
#include <memory>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "knowledge/data_folder.h"
#include "knowledge/text.h"
#include "poetry/poem_library.h"
#include "poetry/poem_library_file.h"
#include "poetry/poem_text.h"

namespace nwb::cli {
namespace {

// The library named by --library, or the one of the poem_library setting, or the programs' own
// one; opened once per command.
const PoemLibrary& openLibrary(const CliContext& context, const std::string& chosen) {
    static std::unique_ptr<PoemLibrary> library;
    if (!library) {
        auto opened = PoemLibrary::open(
            poemLibraryFile(chosen.empty() ? context.deployment().poemLibrary : chosen, executableFolder()));
        if (!opened) throw CliError(opened.error());
        library = std::move(opened).value();
    }
    return *library;
}

// A dynasty given as its code (6) or its name (唐).
int dynastyArgument(const std::string& text) {
    for (int code = kFirstDynasty; code <= kLastDynasty; ++code) {
        const std::string caption = dynastyCaption(code);
        if (text == caption.substr(caption.find('.') + 1)) return code;
    }
    auto code = parseWholeNumber(text, "the dynasty", kFirstDynasty, kLastDynasty);
    if (!code) throw CliError(code.error() + " (or a dynasty name such as 唐)");
    return static_cast<int>(code.value());
}

// A poet of the dynasty given as their number or their name.
int poetArgument(const PoemLibrary& library, int dynasty, const std::string& text) {
    const std::string name = CliContext::checkedText(text, "the poet");
    for (const Poet& poet : library.poets(dynasty)) {
        if (poet.name == name || std::to_string(poet.number) == text) return poet.number;
    }
    throw CliError("no poet " + quoteInput(text) + " under the dynasty " + dynastyCaption(dynasty));
}

nlohmann::json poemJson(const Poem& poem) {
    nlohmann::json lines = nlohmann::json::array();
    for (const std::string& line : splitPoemLines(poem.content)) lines.push_back(line);
    return {{"dynasty", poem.dynasty}, {"poetNumber", poem.poetNumber}, {"poet", poem.poet},
            {"title", poem.title},     {"collection", poem.collection}, {"lines", lines}};
}

const char* fieldName(SearchField field) {
    switch (field) {
        case SearchField::Title:
            return "title";
        case SearchField::Poet:
            return "poet";
        case SearchField::Words:
            return "words";
    }
    return "";
}

struct LibraryOption {
    std::string file;
    void addTo(CLI::App* command) {
        command->add_option(
            "--library", file,
            "Poem library file (default: poem_library of deployment.ini, else the built-in one)");
    }
};

void addPoets(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("poets", "The poets of a dynasty in the poem library");
    auto dynasty = std::make_shared<std::string>();
    auto library = std::make_shared<LibraryOption>();
    command->add_option("DYNASTY", *dynasty, "Dynasty code 1..14 or name (先秦, 汉, … 唐, 宋, …)")
        ->required();
    library->addTo(command);
    command->callback([&context, dynasty, library] {
        const int code = dynastyArgument(*dynasty);
        for (const Poet& poet : openLibrary(context, library->file).poets(code)) {
            const std::string& name = poet.name;
            context.print({{"dynasty", code}, {"number", poet.number}, {"poet", name}},
                          std::to_string(poet.number) + "  " + terminalText(name, false));
        }
    });
}

void addTitles(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("titles", "The titles of a poet's poems in the poem library");
    auto dynasty = std::make_shared<std::string>();
    auto poet = std::make_shared<std::string>();
    auto library = std::make_shared<LibraryOption>();
    command->add_option("DYNASTY", *dynasty, "Dynasty code 1..14 or name")->required();
    command->add_option("POET", *poet, "The poet's number within the dynasty, or name")->required();
    library->addTo(command);
    command->callback([&context, dynasty, poet, library] {
        const PoemLibrary& poems = openLibrary(context, library->file);
        const int code = dynastyArgument(*dynasty);
        const int number = poetArgument(poems, code, *poet);
        int index = 1;  // numbered from 1, as the title list shows them
        for (const std::string& title : poems.titles(code, number)) {
            const std::string& shown = title;
            context.print({{"number", index}, {"title", shown}},
                          std::to_string(index) + "  " + terminalText(shown, false));
            ++index;
        }
    });
}

void addPoem(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("poem", "The first poem whose title contains TITLE");
    auto title = std::make_shared<std::string>();
    auto library = std::make_shared<LibraryOption>();
    command->add_option("TITLE", *title, "The title or a part of it")->required();
    library->addTo(command);
    command->callback([&context, title, library] {
        const std::string wanted = CliContext::checkedText(*title, "the title");
        if (wanted.empty()) throw CliError("the title is empty");
        const auto poem = openLibrary(context, library->file).poem(wanted);
        if (!poem) throw CliError("no poem has a title containing " + quoteInput(*title));
        std::string human = poem->title + "  " + poem->poet + "  (" + dynastyCaption(poem->dynasty) + ")";
        for (const std::string& line : splitPoemLines(poem->content)) human += "\n" + line;
        context.print(poemJson(*poem), human);
    });
}

void addPoemsSearch(CLI::App& app, CliContext& context) {
    auto* poems = app.add_subcommand("poems", "The poem library");
    poems->require_subcommand(1);
    auto* command = poems->add_subcommand("search", "Poems whose title, poet or words contain TEXT");
    auto text = std::make_shared<std::string>();
    auto limit = std::make_shared<std::string>("50");
    auto library = std::make_shared<LibraryOption>();
    command->add_option("TEXT", *text, "Words to look for")->required();
    command->add_option("--limit", *limit, "At most this many poems (1..10000, default 50)");
    library->addTo(command);
    command->callback([&context, text, limit, library] {
        const std::string words = CliContext::checkedText(*text, "the search text");
        if (words.find_first_not_of(" \t") == std::string::npos) throw CliError("give words to search for");
        auto count = parseWholeNumber(*limit, "the limit", 1, 10000);
        if (!count) throw CliError(count.error());
        const auto hits = openLibrary(context, library->file).search(words, count.value());
        for (const SearchHit& hit : hits) {
            const Poem& poem = *hit.poem;
            const nlohmann::json row = {{"dynasty", poem.dynasty},
                                        {"poet", poem.poet},
                                        {"title", poem.title},
                                        {"field", fieldName(hit.field)},
                                        {"line", hit.line}};
            std::string human = row["title"].get<std::string>() + "  " + row["poet"].get<std::string>() +
                                "  (" + dynastyCaption(poem.dynasty) + ")";
            if (!hit.line.empty()) human += "  " + row["line"].get<std::string>();
            context.print(row, human);
        }
        if (hits.empty() && !context.json) context.print({}, "no poem found");
    });
}

}  // namespace

void addPoetryCommands(CLI::App& app, CliContext& context) {
    addPoets(app, context);
    addTitles(app, context);
    addPoem(app, context);
    addPoemsSearch(app, context);
}

}  // namespace nwb::cli
