// nwb analyze, pair, number-luck, fingerprint, acrostic and days: the fun tools on the command line.
// Every answer here is the program's own reckoning; texts are printed in UTF-8 with CR LF turned
// into line breaks.
#include <memory>
#include <string>
#include <vector>

#include "almanac/auspicious_days.h"
#include "cli/birth_moment.h"
#include "cli/commands.h"
#include "fortune/built_in_fortunes.h"
#include "fortune/five_element_analysis.h"
#include "fortune/poem_library_lines.h"
#include "fortune/site_fortunes.h"
#include "knowledge/data_folder.h"
#include "knowledge/deployment_settings.h"
#include "knowledge/text.h"
#include "poetry/poem_library_file.h"

namespace nwb::cli {
namespace {

using Json = nlohmann::ordered_json;

// A text of the core with plain line ends.
std::string shown(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '\r') out += c;
    return out;
}

// The lookups these commands answer: the outside sites of deployment.ini where they are set, the
// poem library for the acrostics, and none of them needs the three-talent rows.
const FortuneSource& lookups(const CliContext& context) {
    struct Parts {
        explicit Parts(const CliContext& context)
            : library(
                  PoemLibrary::open(poemLibraryFile(context.deployment().poemLibrary, executableFolder()))),
              lines(library ? std::make_unique<PoemLibraryLines>(*library.value()) : nullptr),
              builtIn(noVerdicts, lines.get()),
              sites(sitesOf(context), remote::HttpClient(), noVerdicts, builtIn) {}
        static LookupSites sitesOf(const CliContext& context) {
            auto folder = resolveDataFolder(context.dataDir, executableFolder(), FolderUse::ReadOnlyIsEnough);
            const DeploymentSettings d = loadDeploymentSettings(
                folder ? deploymentSettingsFile(folder.value()) : std::filesystem::path());
            return {d.pairingSite, d.forecastSite,   d.zodiacPairingSite, d.nameAnalysisSite, d.acrosticSite,
                    d.bloodAppId,  d.bloodAppSerial, d.bloodUser,         d.bloodSignature};
        }
        SancaiTable noVerdicts;
        Result<std::unique_ptr<PoemLibrary>> library;
        std::unique_ptr<PoemLibraryLines> lines;
        BuiltInFortunes builtIn;
        SiteFortunes sites;
    };
    static const Parts parts(context);
    return parts.sites.chosen();
}

// The value of a result, or its error as the command's failure.
template <typename T>
T valueOr(Result<T> result) {
    if (!result) throw CliError(result.error());
    return std::move(result).value();
}

void addAnalyze(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "analyze", "Five-element analysis of a birth (the 五行分析 window and the 生辰八字 page)");
    auto birth = std::make_shared<std::string>();
    command->add_option("--birth", *birth, "\"YYYY-MM-DD HH:MM\" (the minute does not enter the chart)")
        ->required();
    command->callback([&context, birth] {
        const FiveElementAnalysis a = analyseFiveElements(readBirth(*birth, "the birth moment"));
        Json items = Json::array();
        for (const std::string& item : a.items) items.push_back(shown(item));
        Json missing = Json::array();
        static const std::array<const char*, 5> kElements = {"金", "木", "水", "火", "土"};
        Json counts = Json::object();
        for (int e = 0; e < 5; ++e) {
            counts[kElements[e]] = a.counts[e];
            if (a.missing[e]) missing.push_back(kElements[e]);
        }
        const Json object = {{"charted", a.charted},
                             {"analysis", shown(a.analysisText)},
                             {"items", items},
                             {"counts", counts},
                             {"missing", missing},
                             {"missingLabel", a.labelShown ? shown(a.missingCaption) : ""},
                             {"favourable", shown(a.favourableLine)},
                             {"radicals", shown(a.radicalText)}};
        std::string human = shown(a.analysisText) + "\n";
        for (const auto& item : items) human += item.get<std::string>() + "\n";
        if (a.labelShown) human += shown(a.missingCaption) + "\n";
        if (!a.favourableLine.empty()) human += shown(a.favourableLine) + "\n";
        human += shown(a.radicalText);
        context.print(object, human);
    });
}

void addPair(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("pair", "Pairing of two zodiac animals, blood types or constellations");
    auto kind = std::make_shared<std::string>();
    auto first = std::make_shared<std::string>();
    auto second = std::make_shared<std::string>();
    command->add_option("KIND", *kind, "zodiac, blood or star")
        ->required()
        ->check(CLI::IsMember({"zodiac", "blood", "star"}));
    command->add_option("A", *first, "mine: 鼠 .. 猪, A B O AB, or 白羊座 .. 双鱼座")->required();
    command->add_option("B", *second, "the other's")->required();
    command->callback([&context, kind, first, second] {
        const std::string a = CliContext::checkedText(*first, "A");
        const std::string b = CliContext::checkedText(*second, "B");
        Json object = {{"kind", *kind}, {"a", *first}, {"b", *second}};
        std::string human;
        if (*kind == "star") {
            const StarPairing p = valueOr(lookups(context).constellationPairing(a, b));
            object["result"] = shown(p.result);
            object["summary"] = shown(p.summary);
            object["text"] = shown(p.text);
            human = shown(p.result) + "\n" + shown(p.summary) + "\n" + shown(p.text);
        } else {
            human = shown(valueOr(*kind == "zodiac" ? lookups(context).zodiacPairing(a, b)
                                                    : lookups(context).bloodPairing(a, b)));
            object["text"] = human;
        }
        context.print(object, human);
    });
}

void addNumberLuck(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("number-luck", "Luck of a telephone or QQ number by its last four digits");
    auto number = std::make_shared<std::string>();
    auto kind = std::make_shared<std::string>("other");
    command->add_option("NUMBER", *number, "the number; blanks are ignored")->required();
    command->add_option("--kind", *kind, "qq, mobile or other")
        ->check(CLI::IsMember({"qq", "mobile", "other"}));
    command->callback([&context, number, kind] {
        const NumberKind k = *kind == "qq"       ? NumberKind::Messenger
                             : *kind == "mobile" ? NumberKind::Mobile
                                                 : NumberKind::Other;
        const NumberLuck luck = valueOr(lookups(context).numberLuck(*number, k));
        const Json object = {{"value", luck.value},
                             {"number", shown(luck.number)},
                             {"luck", shown(luck.luck)},
                             {"personality", shown(luck.personality)}};
        context.print(object, shown(luck.number) + "\n" + shown(luck.luck) + "\n" + shown(luck.personality));
    });
}

void addFingerprint(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("fingerprint", "Reading of a fingerprint code (o whorl, x loop, 5 to 10 letters)");
    auto code = std::make_shared<std::string>();
    command->add_option("CODE", *code, "e.g. xoxox")->required();
    command->callback([&context, code] {
        const FingerprintReading r = valueOr(lookups(context).fingerprint(*code));
        const Json object = {
            {"code", r.code}, {"whorls", r.whorls}, {"heading", shown(r.heading)}, {"text", shown(r.text)}};
        context.print(object, shown(r.heading) + "\n" + shown(r.text));
    });
}

void addAcrostic(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "acrostic", "Acrostic poem hiding the given characters in lines of classical poems");
    auto text = std::make_shared<std::string>();
    auto five = std::make_shared<bool>(false);
    auto head = std::make_shared<bool>(false);
    auto seven = std::make_shared<bool>(false);
    auto middle = std::make_shared<bool>(false);
    auto tail = std::make_shared<bool>(false);
    command->add_option("TEXT", *text, "the characters to hide")->required();
    auto* fiveFlag = command->add_flag("--five", *five, "five-character lines (the default)");
    command->add_flag("--seven", *seven, "seven-character lines")->excludes(fiveFlag);
    auto* headFlag = command->add_flag("--head", *head, "each character opens its line (the default)");
    auto* midFlag = command->add_flag("--middle", *middle, "each character stands in the middle of its line")
                        ->excludes(headFlag);
    command->add_flag("--tail", *tail, "each character closes its line")
        ->excludes(headFlag)
        ->excludes(midFlag);
    // The flags write into these values while parsing, so the callback keeps every one of them alive.
    command->callback([&context, text, five, head, seven, middle, tail] {
        const HidePosition position = *middle ? HidePosition::Middle
                                      : *tail ? HidePosition::Tail
                                              : HidePosition::Head;
        const AcrosticPoem poem = valueOr(
            lookups(context).acrostic(CliContext::checkedText(*text, "TEXT"), *seven ? 7 : 5, position));
        Json lines = Json::array();
        std::string human;
        for (const std::string& line : poem.lines) {
            lines.push_back(shown(line));
            human += shown(line) + "\n";
        }
        context.print({{"lines", lines}, {"hint", shown(poem.hint)}}, human + shown(poem.hint));
    });
}

void addDays(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("days", "Auspicious days (黄道吉日) of a year by the twelve day officers");
    auto year = std::make_shared<int>(0);
    command->add_option("YEAR", *year, "1902 to 2047")->required();
    command->callback([&context, year] {
        if (*year < kFirstAlmanacYear || *year > kLastAlmanacYear)
            throw CliError("the year must lie between " + std::to_string(kFirstAlmanacYear) + " and " +
                           std::to_string(kLastAlmanacYear));
        if (!context.json) {
            context.print({}, shown(auspiciousDaysText(*year)));
            return;
        }
        Json days = Json::array();
        for (const AlmanacDay& day : almanacDays(*year)) {
            if (!isAuspicious(day.officer)) continue;
            char date[16];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date.year, day.date.month, day.date.day);
            days.push_back({{"date", date},
                            {"officer", shown(dayOfficerName(day.officer))},
                            {"line", shown(almanacLine(day))}});
        }
        context.print({{"year", *year}, {"days", days}}, "");
    });
}

}  // namespace

void addFunToolCommands(CLI::App& app, CliContext& context) {
    addAnalyze(app, context);
    addPair(app, context);
    addNumberLuck(app, context);
    addFingerprint(app, context);
    addAcrostic(app, context);
    addDays(app, context);
}

}  // namespace nwb::cli
