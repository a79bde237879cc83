// nwb generate: names from the generator, under the same rules as the window's generator timers.
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "evaluation/score_tag.h"
#include "generation/name_generator.h"
#include "generation/numeric_value.h"
#include "knowledge/char_tables.h"
#include "knowledge/name_input.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

// The most names one run prints.
constexpr std::uint64_t kMaxCount = 1'000'000'000;

// The options as typed; an option given with an empty value is refused, never taken as absent.
struct GenerateArguments {
    std::string surname;
    std::string gender;
    std::string length = "三字";
    std::string count;
    std::optional<std::string> seed;
    std::optional<std::string> minScore;
    std::optional<std::string> element1;
    std::optional<std::string> element2;
    std::optional<std::string> fixed;
};

std::optional<Element> elementOf(const std::optional<std::string>& utf8, const char* option) {
    if (!utf8) return std::nullopt;
    for (Element element : {Element::Metal, Element::Wood, Element::Water, Element::Fire, Element::Earth}) {
        if (*utf8 == elementText(element)) return element;
    }
    throw CliError(std::string(option) + " wants one of 金 木 水 火 土, got " + quoteInput(*utf8));
}

// "2:玉" or "3:玉": the character of the full name to fix, then the one character put there.
std::optional<FixedCharacter> fixedCharacterOf(const std::optional<std::string>& utf8) {
    if (!utf8) return std::nullopt;
    const std::string& text = *utf8;
    if (text.size() < 3 || (text[0] != '2' && text[0] != '3') || text[1] != ':') {
        throw CliError("--fixed wants 2:字 or 3:字 (the full name's 2nd or 3rd character), got " +
                       quoteInput(text));
    }
    FixedCharacter fixed;
    fixed.position = text[0] - '0';
    fixed.text = CliContext::checkedText(text.substr(2), "--fixed");
    if (Status one = checkSingleCharacter(fixed.text); !one)
        throw CliError("--fixed " + quoteInput(text) + ": " + one.error());
    return fixed;
}

GeneratorOptions optionsOf(const GenerateArguments& arguments) {
    GeneratorOptions options;
    options.surname = CliContext::checkedText(arguments.surname, "--surname");
    if (Status surname = checkSurname(options.surname); !surname)
        throw CliError("--surname " + quoteInput(arguments.surname) + ": " + surname.error());
    if (arguments.gender != "男" && arguments.gender != "女")
        throw CliError("--gender wants 男 or 女, got " + quoteInput(arguments.gender));
    if (arguments.length != "二字" && arguments.length != "三字")
        throw CliError("--length wants 二字 or 三字, got " + quoteInput(arguments.length));
    options.gender = arguments.gender == "男" ? Gender::Male : Gender::Female;
    options.length = arguments.length == "二字" ? NameLength::Two : NameLength::Three;
    options.firstElement = elementOf(arguments.element1, "--element1");
    options.secondElement = elementOf(arguments.element2, "--element2");
    options.fixedCharacter = fixedCharacterOf(arguments.fixed);
    if (arguments.minScore) {
        auto threshold = parseScoreThreshold(*arguments.minScore);
        if (!threshold) throw CliError("--min-score: " + threshold.error());
        options.minScore = threshold.value();
    }
    // The two-character timers draw from the gender pool only, so these would silently do nothing.
    if (options.length == NameLength::Two &&
        (options.firstElement || options.secondElement || options.fixedCharacter)) {
        throw CliError(
            "--element1, --element2 and --fixed apply to three-character names (--length 三字) only");
    }
    return options;
}

// A whole-number option, checked against its range.
std::uint64_t numberOf(const std::string& text, const char* option, std::uint64_t min, std::uint64_t max) {
    auto number = parseWholeNumber(text, option, min, max);
    if (!number) throw CliError(number.error());
    return number.value();
}

void runGenerate(const GenerateArguments& arguments, CliContext& context) {
    const GeneratorOptions options = optionsOf(arguments);
    const auto count = static_cast<long>(numberOf(arguments.count, "--count", 1, kMaxCount));
    const std::optional<std::uint64_t> seed =
        arguments.seed ? std::optional(numberOf(*arguments.seed, "--seed", 0, UINT64_MAX)) : std::nullopt;
    const CharacterPools& pools = CharacterPools::builtIn();
    ElementPools elementPools;
    SeenNames seenNames;
    SeededRandomSource random(seed.value_or(SeededRandomSource::freshSeed()));
    distributeForRestrictions(options, pools, elementPools);
    NameGenerator generator(pools, context.sancai(), elementPools, seenNames, random);

    long listed = 0;
    for (long fruitless = 0; listed < count;) {
        auto entry = generator.tick(options);
        if (!entry) {
            if (++fruitless == kMaxFruitlessDraws) break;
            continue;
        }
        fruitless = 0;
        ++listed;
        context.print({{"name", entry->name}, {"score", entry->score}, {"tag", scoreTag(entry->score)}},
                      entry->text());
    }
    if (listed < count) {
        std::cout.flush();
        throw CliError("the pools gave only " + std::to_string(listed) + " of the " + std::to_string(count) +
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
        ->required();
    command->add_option("--length", arguments->length,
                        "二字: surname + one character; 三字: + two (default)");
    command->add_option("--count", arguments->count, "How many names to print, 1 to 1000000000")->required();
    command->add_option("--seed", arguments->seed,
                        "Seed of the random numbers (0 to 18446744073709551615), for a reproducible run");
    command->add_option("--min-score", arguments->minScore,
                        "List only names scoring at least this (0 to 100)");
    command->add_option("--element1", arguments->element1,
                        "Element (金木水火土) of the first given character");
    command->add_option("--element2", arguments->element2,
                        "Element (金木水火土) of the second given character");
    command->add_option("--fixed", arguments->fixed, "Fix the full name's 2nd or 3rd character, e.g. 2:玉");
    command->callback([&context, arguments] { runGenerate(*arguments, context); });
}

}  // namespace nwb::cli
