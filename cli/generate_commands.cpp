// nwb generate: names from the generator, under the same rules as the window's generator timers.
#include <iostream>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "generation/name_generator.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb::cli {
namespace {

// A run gives up when this many draws in a row bring nothing to list: the pools (with the
// restrictions, the fixed character and the threshold) cannot give the names asked for. A draw
// takes well under a microsecond, so giving up takes a fraction of a second; and a name not yet
// listed whose chance per draw is 1 in 200,000 or better would have come up in that many draws
// with a chance above 99%, so a run stops early only when the remaining names are the rarest ones
// (both characters at the thin ends of the drawable range), if any are left at all.
constexpr long kMaxFruitlessDraws = 1'000'000;

struct GenerateArguments {
    std::string surname;
    std::string gender;
    std::string length = "三字";
    long count = 0;
    std::optional<std::uint64_t> seed;
    std::optional<double> minScore;
    std::string element1;
    std::string element2;
    std::string fixed;
};

std::optional<Element> elementOf(const std::string& utf8, const char* option) {
    if (utf8.empty()) return {};
    const std::string gbk = CliContext::toGbk(utf8, option);
    for (Element element : {Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth}) {
        if (gbk == elementText(element)) return element;
    }
    throw CliError(std::string(option) + ": expected one of 金 木 水 火 土, got \"" + utf8 + "\"");
}

// "2:玉" or "3:玉": the character of the full name to fix, then the text put there.
std::optional<FixedCharacter> fixedCharacterOf(const std::string& utf8) {
    if (utf8.empty()) return std::nullopt;
    if (utf8.size() < 3 || (utf8[0] != '2' && utf8[0] != '3') || utf8[1] != ':') {
        throw CliError("--fixed: expected 2:字 or 3:字 (the full name's 2nd or 3rd character), got \"" +
                       utf8 + "\"");
    }
    FixedCharacter fixed;
    fixed.position = utf8[0] - '0';
    fixed.text = CliContext::toGbk(utf8.substr(2), "--fixed");
    return fixed;
}

GeneratorOptions optionsOf(const GenerateArguments& arguments) {
    GeneratorOptions options;
    options.surname = CliContext::toGbk(arguments.surname, "--surname");
    if (options.surname.empty()) throw CliError("--surname: the surname is empty");
    options.gender = arguments.gender == "男" ? Gender::Male : Gender::Female;
    options.length = arguments.length == "二字" ? NameLength::Two : NameLength::Three;
    options.firstElement = elementOf(arguments.element1, "--element1");
    options.secondElement = elementOf(arguments.element2, "--element2");
    options.fixedCharacter = fixedCharacterOf(arguments.fixed);
    options.minScore = arguments.minScore;
    // The two-character timers draw from the gender pool only, so these would silently do nothing.
    if (options.length == NameLength::Two &&
        (options.firstElement || options.secondElement || options.fixedCharacter)) {
        throw CliError(
            "--element1, --element2 and --fixed apply to three-character names (--length 三字) only");
    }
    return options;
}

void runGenerate(const GenerateArguments& arguments, CliContext& context) {
    const GeneratorOptions options = optionsOf(arguments);
    const CharacterPools& pools = CharacterPools::builtIn();
    ElementPools elementPools;
    SeenNames seenNames;
    SeededRandomSource random(arguments.seed.value_or(SeededRandomSource::freshSeed()));
    distributeForRestrictions(options, pools, elementPools);
    NameGenerator generator(pools, context.sancai(), elementPools, seenNames, random);

    long listed = 0;
    for (long fruitless = 0; listed < arguments.count;) {
        auto entry = generator.tick(options);
        if (!entry) {
            if (++fruitless == kMaxFruitlessDraws) break;
            continue;
        }
        fruitless = 0;
        ++listed;
        const std::string tag = gbkToUtf8(entry->tag);
        context.print(
            {{"name", gbkToUtf8(entry->name)}, {"score", std::to_string(entry->score)}, {"tag", tag}},
            gbkToUtf8(entry->name) + tag);
    }
    if (listed < arguments.count) {
        std::cout.flush();
        throw CliError("the pools gave only " + std::to_string(listed) + " of the " +
                       std::to_string(arguments.count) +
                       " names asked for: " + std::to_string(kMaxFruitlessDraws) +
                       " draws in a row brought no new name that passes the filters");
    }
}

}  // namespace

void addGenerateCommands(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("generate", "Generate scored names like the generator of the window");
    auto arguments = std::make_shared<GenerateArguments>();
    command->add_option("--surname", arguments->surname, "The baby's surname")->required();
    command->add_option("--gender", arguments->gender, "男 (boys' characters) or 女 (girls' characters)")
        ->required()
        ->check(CLI::IsMember({"男", "女"}));
    command->add_option("--length", arguments->length, "二字: surname + one character; 三字: + two (default)")
        ->check(CLI::IsMember({"二字", "三字"}));
    command->add_option("--count", arguments->count, "How many names to print")
        ->required()
        ->check(CLI::PositiveNumber);
    command->add_option("--seed", arguments->seed, "Seed of the random numbers, for a reproducible run");
    command->add_option("--min-score", arguments->minScore, "List only names scoring at least this");
    command->add_option("--element1", arguments->element1,
                        "Element (金木水火土) of the first given character");
    command->add_option("--element2", arguments->element2,
                        "Element (金木水火土) of the second given character");
    command->add_option("--fixed", arguments->fixed, "Fix the full name's 2nd or 3rd character, e.g. 2:玉");
    command->callback([&context, arguments] { runGenerate(*arguments, context); });
}

}  // namespace nwb::cli
