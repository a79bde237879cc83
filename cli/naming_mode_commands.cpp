// nwb combine, small, english and poem-names: the lists of the naming-mode pages.
#include <memory>
#include <optional>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "generation/combination_names.h"
#include "generation/english_names.h"
#include "generation/name_row.h"
#include "generation/poem_names.h"
#include "generation/small_names.h"
#include "knowledge/name_input.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

// The JSON keys of the NameRow columns, in column order.
constexpr std::array<const char*, 8> kNameRowKeys = {"number",  "name",   "pinyin", "elements",
                                                     "strokes", "kangxi", "grids",  "score"};
// The JSON keys of the pet-name columns, in column order.
constexpr std::array<const char*, 7> kPetRowKeys = {"number", "pet_name", "pinyin", "elements",
                                                    "kangxi", "verdict",  "luck"};

std::string surnameArgument(const std::string& typed) {
    std::string surname = CliContext::checkedText(typed, "--surname");
    if (Status checked = checkSurname(surname); !checked)
        throw CliError("--surname " + quoteInput(typed) + ": " + checked.error());
    return surname;
}

// Prints cells as one JSON object (under `keys`, then the fields of `extra`) or one line of
// TAB-separated cells. In JSON the number and the score are numbers, the stroke counts and grids
// arrays of numbers.
template <std::size_t N>
void printRow(CliContext& context, const std::array<const char*, N>& keys,
              const std::array<std::string, N>& cells, const Json& extra = Json::object()) {
    Json object;
    std::string line;
    for (std::size_t i = 0; i < N; ++i) {
        const std::string& text = cells[i];
        const std::string_view key = keys[i];
        if (i == 0 || key == "score") {
            object[keys[i]] = numberOrText(text);
        } else if (key == "strokes" || (key == "kangxi" && text.find('+') == std::string::npos)) {
            object[keys[i]] = numberList(text, '-');
        } else if (key == "grids") {
            object[keys[i]] = numberList(text, ',');
        } else {
            object[keys[i]] = text;
        }
        if (i > 0) line += '\t';
        line += text;
    }
    object.update(extra);
    context.print(object, line);
}

// The rows show the pinyin with tone marks; JSON keeps the plain form under "pinyin" as well.
void printPairs(CliContext& context, const NamePairs& pairs) {
    for (std::uint64_t row = 0; row < pairs.size(); ++row) {
        const std::string name = pairs.name(row);
        const auto cells = nameRowOf(name, static_cast<int>(row + 1), context.sancai());
        const nlohmann::json pinyin = {{"pinyin", plainPinyinText(fullNameReadings(name))},
                                       {"pinyinMarked", fullNameMarkedPinyin(name)}};
        printRow(context, kNameRowKeys, cells, pinyin);
    }
}

void addCombine(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "combine",
        "Every two-character given name made of the Chinese characters in TEXT (combination page)");
    auto surname = std::make_shared<std::string>();
    auto text = std::make_shared<std::string>();
    command->add_option("--surname", *surname, "The baby's surname")->required();
    command->add_option("TEXT", *text, "Any text; its characters outside ASCII are paired")->required();
    command->callback([&context, surname, text] {
        auto pairs = combinationNames(surnameArgument(*surname),
                                      extractNameCharacters(CliContext::checkedText(*text, "TEXT")));
        if (!pairs) throw CliError(pairs.error());
        if (pairs.value().empty())
            throw CliError("TEXT " + quoteInput(*text) + " holds no Chinese character to pair");
        printPairs(context, pairs.value());
    });
}

void addPoemNames(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "poem-names", "Every two-character given name made of the characters of a poem (poem page)");
    auto surname = std::make_shared<std::string>();
    auto poem = std::make_shared<std::string>();
    command->add_option("--surname", *surname, "The baby's surname")->required();
    command->add_option("--poem", *poem, "The poem's text; its characters with an element are paired")
        ->required();
    command->callback([&context, surname, poem] {
        auto pairs = poemNames(surnameArgument(*surname), CliContext::checkedText(*poem, "--poem"));
        if (!pairs) throw CliError(pairs.error());
        if (pairs.value().empty())
            throw CliError("--poem " + quoteInput(*poem) +
                           " holds no Chinese character with an element to pair");
        printPairs(context, pairs.value());
    });
}

struct SmallArguments {
    std::string surname;
    std::optional<std::string> pattern;
    std::optional<std::string> judge;
    std::optional<std::string> seed;
};

PetPattern patternOf(const std::string& text) {
    if (text == "AA") return PetPattern::Doubled;
    if (text == "小A") return PetPattern::Little;
    if (text == "A儿") return PetPattern::Diminutive;
    throw CliError("--pattern wants AA, 小A or A儿, got " + quoteInput(text));
}

void addSmall(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("small", "Pet names of a pattern, or the judgement of one pet name");
    auto arguments = std::make_shared<SmallArguments>();
    command->add_option("--surname", arguments->surname, "The baby's surname")->required();
    auto* pattern =
        command->add_option("--pattern", arguments->pattern, "AA (贝贝), 小A (小宇) or A儿 (花 儿)");
    auto* judge = command->add_option("--judge", arguments->judge, "A pet name to judge");
    pattern->excludes(judge);
    command->add_option("--seed", arguments->seed,
                        "Base of the random numbers (0 to 18446744073709551615), for a reproducible list");
    command->callback([&context, arguments] {
        const std::string surname = surnameArgument(arguments->surname);
        const SmallNameVerdicts& verdicts = SmallNameVerdicts::builtIn();
        if (arguments->judge) {
            const std::string petName = CliContext::checkedText(*arguments->judge, "--judge");
            auto row = judgedPetNameRow(surname, petName, verdicts);
            if (!row)
                throw CliError("--judge: " + row.error() + " (got " + quoteInput(*arguments->judge) + ")");
            printRow(context, kPetRowKeys, row.value());
            return;
        }
        if (!arguments->pattern) throw CliError("small wants --pattern or --judge");
        const PetPattern chosen = patternOf(*arguments->pattern);
        std::uint64_t base = 0;
        if (arguments->seed) {
            auto seed = parseWholeNumber(*arguments->seed, "--seed", 0, UINT64_MAX);
            if (!seed) throw CliError(seed.error());
            base = seed.value();
        }
        ReseedingRandomSource random(arguments->seed ? std::function<std::uint64_t()>([base] { return base; })
                                                     : &ReseedingRandomSource::clockMillis);
        for (const PetNameRow& row : generatePetNames(surname, chosen, random, verdicts))
            printRow(context, kPetRowKeys, row);
    });
}

void addEnglish(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("english", "English given names with their Chinese rendering and meaning");
    auto gender = std::make_shared<std::string>();
    command->add_option("--gender", *gender, "男 (boys' names) or 女 (girls' names)")->required();
    command->callback([&context, gender] {
        if (*gender != "男" && *gender != "女")
            throw CliError("--gender wants 男 or 女, got " + quoteInput(*gender));
        int number = 0;
        for (const EnglishName& entry : englishNames(*gender == "男" ? Gender::Male : Gender::Female)) {
            const std::string &name = entry.name, &chinese = entry.chinese, &origin = entry.origin,
                              &meaning = entry.meaning;
            context.print({{"number", ++number},
                           {"name", name},
                           {"chinese", chinese},
                           {"origin", origin},
                           {"meaning", meaning}},
                          name + "\t" + chinese + "\t" + origin + "\t" + meaning);
        }
    });
}

}  // namespace

void addNamingModeCommands(CLI::App& app, CliContext& context) {
    addCombine(app, context);
    addSmall(app, context);
    addEnglish(app, context);
    addPoemNames(app, context);
}

}  // namespace nwb::cli
