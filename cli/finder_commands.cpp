// nwb best and nwb explain: the name finder on the command line.
#include <iostream>
#include <memory>
#include <sstream>

#include "cli/argument_values.h"
#include "cli/birth_moment.h"
#include "cli/commands.h"
#include "finder/finder_data.h"
#include "finder/finder_export.h"
#include "finder/name_finder.h"
#include "finder/poem_origins.h"
#include "knowledge/char_meanings.h"
#include "knowledge/data_folder.h"
#include "knowledge/text.h"
#include "poetry/poem_library.h"
#include "poetry/poem_library_file.h"

namespace nwb::cli {
namespace {

struct BestArguments {
    std::string surname, gender, birth, chars, fit = "off", fixed, avoid;
    int given = 2;
    int minScore = 0;
    std::size_t top = 20;
    bool commonOnly = false, noWarnings = false, andDefault = false, wholePool = false;
    bool common = false, noVary = false, avoidZodiac = false;
    std::string feel;
};

// Origins from the programs' poem library; without it every origin is null and nothing is said.
OriginLookup libraryOrigins(const CliContext& context) {
    return originsInLibraryFile(poemLibraryFile(context.deployment().poemLibrary, executableFolder()));
}

// The zodiac animal of --birth (0 鼠 … 11 猪), -1 without one.
int zodiacOfBirth(const std::string& birth) {
    if (birth.empty()) return -1;
    return zodiacAnimalOfBirth(readBirth(birth, "--birth"));
}

ElementMask favourableOfBirth(const std::string& birth) {
    if (birth.empty()) return 0;
    return favourableElementsOfBirth(readBirth(birth, "--birth"));
}

std::vector<std::string> elementNames(ElementMask mask) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < kFiveElements.size(); ++i) {
        if (mask & elementBit(kFiveElements[i])) names.emplace_back(kFiveElementNames[i]);
    }
    return names;
}

nlohmann::json nameJson(const NameExplanation& e) {
    nlohmann::json elements = nlohmann::json::array();
    for (Element element : e.elements) elements.push_back(std::string(elementText(element)));
    static constexpr const char* kGridKeys[] = {"heaven", "person", "earth", "total", "outer"};
    static constexpr const char* kVerdicts[] = {"", "吉", "平", "凶"};
    nlohmann::json deductions = nlohmann::json::object();
    for (std::size_t i = 0; i < e.breakdown.grids.size(); ++i) {
        const GridCost& cost = e.breakdown.grids[i];
        deductions[kGridKeys[i]] = {{"number", cost.number},
                                    {"luck", std::string(luckClassText(cost.luck))},
                                    {"points", cost.points},
                                    {"counted", cost.counted}};
    }
    std::string talents;
    for (Element t : e.breakdown.talents) talents += std::string(elementText(t));
    deductions["sancai"] = {{"talents", talents},
                            {"verdict", kVerdicts[static_cast<int>(e.breakdown.verdict)]},
                            {"points", e.breakdown.verdictPoints}};
    nlohmann::json warnings = nlohmann::json::array();
    for (const NameWarning& w : e.warnings)
        warnings.push_back({{"kind", std::string(warningKindKey(w.kind))},
                            {"level", std::string(warningLevelKey(w))},
                            {"strong", w.strong && !w.note},
                            {"reason", w.reason}});
    nlohmann::json meanings = nlohmann::json::array();
    for (const std::string& meaning : e.meanings) meanings.push_back(meaning);
    nlohmann::json origin = nullptr;
    if (e.origin)
        origin = {{"title", e.origin->title}, {"author", e.origin->author}, {"line", e.origin->line}};
    return {{"name", e.name},
            {"score", e.score()},
            {"pinyin", e.plainPinyinText()},
            {"pinyinMarked", e.pinyinText()},
            {"elements", elements},
            {"kangxi", e.kangxi},
            {"favourable", elementNames(e.favourable)},
            {"fit", elementNames(e.fit)},
            {"deductions", deductions},
            {"warnings", warnings},
            {"meanings", meanings},
            {"origin", origin}};
}

std::string humanRow(const NameExplanation& e) {
    const std::vector<std::string> cells = finderRowCells(e);
    std::ostringstream line;
    line << cells[0] << "  " << cells[1] << "分  " << cells[2] << "  " << cells[3] << "  " << cells[4];
    // Cells 5 to 8: fit, meanings, origin, warnings; the meanings go on a line of their own.
    if (!cells[5].empty()) line << "  " << cells[5];
    if (!cells[7].empty()) line << "  " << cells[7];
    if (!cells[8].empty()) line << "  提示：" << cells[8];
    if (!cells[6].empty()) line << "\n    字义 " << cells[6];
    return line.str();
}

void runBest(const BestArguments& a, CliContext& context) {
    FinderOptions options;
    options.surname = CliContext::checkedText(a.surname, "--surname");
    if (a.given != 1 && a.given != 2) throw CliError("--given wants 1 or 2");
    options.givenLength = a.given;
    if (a.gender.empty() && a.chars.empty() && !a.common)
        throw CliError("give --gender (男 or 女), --chars or --common");
    if (a.common && (!a.chars.empty() || a.andDefault || a.wholePool))
        throw CliError(
            "--common pairs the common characters: leave out --chars, --and-default, --whole-pool");
    if (!a.gender.empty() && a.gender != "男" && a.gender != "女")
        throw CliError("--gender wants 男 or 女, got " + quoteInput(a.gender));
    if ((a.andDefault || a.wholePool) && a.gender.empty())
        throw CliError("--and-default and --whole-pool need --gender");
    const Gender gender = a.gender == "男" ? Gender::Male : Gender::Female;
    const std::string pool = a.wholePool ? CharacterPools::builtIn().of(gender) : defaultFinderChars(gender);
    const std::string typed = CliContext::checkedText(a.chars, "--chars");
    options.chars = a.common          ? meaningfulCommonChars()
                    : a.chars.empty() ? pool
                                      : (a.andDefault || a.wholePool ? typed + pool : typed);
    if (!a.feel.empty()) {
        const auto feel = genderFeelFromText(a.feel);
        if (!feel) throw CliError("--feel wants 男, 女 or 通, got " + quoteInput(a.feel));
        options.feel = *feel;
    } else if (a.common && !a.gender.empty()) {
        // The common characters hold no gender of their own: the gender picks their feel.
        options.feel = gender == Gender::Male ? GenderFeel::Boy : GenderFeel::Girl;
    }
    options.vary = !a.noVary;
    options.zodiacAnimal = zodiacOfBirth(a.birth);
    if (a.avoidZodiac && options.zodiacAnimal < 0) throw CliError("--avoid-zodiac needs --birth");
    options.avoidZodiacClash = a.avoidZodiac;
    if (a.minScore < 0 || a.minScore > 100) throw CliError("--min-score wants 0 to 100");
    options.minScore = a.minScore;
    options.favourable = favourableOfBirth(a.birth);
    if (a.fit == "any")
        options.fit = FitRule::AtLeastOne;
    else if (a.fit == "all")
        options.fit = FitRule::All;
    else if (a.fit != "off")
        throw CliError("--fit wants any, all or off, got " + quoteInput(a.fit));
    if (options.fit != FitRule::Off && options.favourable == 0) throw CliError("--fit needs --birth");
    options.commonOnly = a.commonOnly;
    options.noWarnings = a.noWarnings;
    if (!a.fixed.empty()) {
        const std::size_t colon = a.fixed.find(':');
        if (colon != 1 || (a.fixed[0] != '1' && a.fixed[0] != '2'))
            throw CliError("--fixed wants POSITION:CHARACTER with position 1 or 2, e.g. 2:玉");
        options.fixedPosition = a.fixed[0] - '1';
        options.fixedChar = CliContext::checkedText(a.fixed.substr(2), "--fixed");
        if (splitChars(options.fixedChar).size() != 1)
            throw CliError("--fixed wants one character after the position, got " + quoteInput(a.fixed));
    }
    options.avoidChars = CliContext::checkedText(a.avoid, "--avoid");
    if (a.top < 1 || a.top > 100000) throw CliError("--top wants 1 to 100000");
    options.top = a.top;

    NameJudge judge(context.sancai());
    auto found = findNames(options, judge, nullptr);
    if (!found) throw CliError(found.error());
    for (const NameExplanation& e :
         explainFound(found.value().names, options, judge, libraryOrigins(context))) {
        context.print(nameJson(e), humanRow(e));
    }
    std::cerr << "nwb best: " << found.value().candidates << " names considered, " << found.value().matches
              << " passed the filters, " << found.value().names.size() << " listed\n";
}

void runExplain(const std::string& name, const std::string& birth, CliContext& context) {
    const auto fullName = FullName::fromText(CliContext::checkedText(name, "the name"));
    if (!fullName) throw CliError("the name " + quoteInput(name) + ": " + fullName.error());
    NameJudge judge(context.sancai());
    judge.setZodiacAnimal(zodiacOfBirth(birth));
    const NameExplanation e =
        judge.explain(fullName.value(), favourableOfBirth(birth), libraryOrigins(context));
    std::string lines;
    for (const std::string& line : explanationLines(e))
        lines += (lines.empty() ? "" : "\n") + std::string(line);
    context.print(nameJson(e), lines);
}

}  // namespace

void addFinderCommands(CLI::App& app, CliContext& context) {
    auto* best =
        app.add_subcommand("best", "The best names for a surname: every pairing of a character set, ranked");
    auto a = std::make_shared<BestArguments>();
    best->add_option("--surname", a->surname, "The baby's surname (one or two characters)")->required();
    best->add_option("--gender", a->gender, "男 or 女: the finder's default characters for boys or girls");
    best->add_option("--given", a->given, "1 or 2 given characters (default 2)");
    best->add_option("--birth", a->birth,
                     "Birth moment \"YYYY-MM-DD HH:MM\": rank and filter by the chart's favourable elements");
    best->add_option("--chars", a->chars, "Characters to pair (instead of the default set)");
    best->add_flag("--and-default", a->andDefault, "With --chars: add the gender's default set");
    best->add_flag("--whole-pool", a->wholePool,
                   "Use the generator's whole pool of the gender instead of the default set");
    best->add_option("--min-score", a->minScore, "Keep names scoring at least this (0 to 100)");
    best->add_option("--fit", a->fit,
                     "any: bring at least one favourable element; all: every one (needs --birth)");
    best->add_flag("--common-only", a->commonOnly, "Given characters from the 3,500 common characters only");
    best->add_flag("--no-warnings", a->noWarnings, "Drop names with any warning");
    best->add_option("--fixed", a->fixed, "A fixed given character, POSITION:CHARACTER, e.g. 2:玉");
    best->add_option("--avoid", a->avoid, "Characters no name may use");
    best->add_option("--top", a->top, "How many names to list (default 20)");
    best->add_flag("--common", a->common,
                   "Pair the 3,500 common characters that carry a meaning and are not poor for a name");
    best->add_option("--feel", a->feel, "男 or 女: only characters that read as this gender's or either");
    best->add_flag("--avoid-zodiac", a->avoidZodiac,
                   "With --birth: leave out characters whose radical the zodiac custom says clashes");
    best->add_flag("--no-vary", a->noVary,
                   "Strict rank order (by default no character leads more than 3 of the first 30)");
    best->callback([&context, a] { runBest(*a, context); });

    auto* explain =
        app.add_subcommand("explain", "Why a name scores what it scores, its fit and its warnings");
    auto name = std::make_shared<std::string>();
    auto birth = std::make_shared<std::string>();
    explain->add_option("FULLNAME", *name, "Surname followed by the given name, e.g. 王小明")->required();
    explain->add_option("--birth", *birth, "Birth moment \"YYYY-MM-DD HH:MM\" for the fit");
    explain->callback([&context, name, birth] { runExplain(*name, *birth, context); });
}

}  // namespace nwb::cli
