// nwb score: the five grids, luck classes, three talents and score of a full name.
#include <sstream>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "finder/name_judge.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"
#include "knowledge/name_reading.h"
#include "knowledge/number_text.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

Json scoreReport(const FullName& name, const SancaiTable& sancai) {
    const FiveGrids grids = fiveGrids(name);
    auto digits = gridDigits(grids);
    Json digitNumbers = Json::array();
    for (const std::string& digit : digits) digitNumbers.push_back(numberOrText(digit));
    auto talent = [&](int i) { return elementOfNumber(readWholeNumber<int>(digits[i]).value_or(0)); };
    std::string heaven = talent(0), person = talent(1), earth = talent(2);
    SancaiEntry entry = sancai.lookup(heaven, person, earth);
    const int score = scoreNameValue(name, sancai);
    const std::vector<Syllable> readings = fullNameReadings(name.text(), name.surnameLength());
    return {{"name", name.text()},
            {"pinyin", plainPinyinText(readings)},
            {"pinyinMarked", markedPinyinText(readings)},
            {"grids",
             {{"heaven", numberOrText(grids.heaven)},
              {"person", numberOrText(grids.person)},
              {"earth", numberOrText(grids.earth)},
              {"total", numberOrText(grids.total)},
              {"outer", numberOrText(grids.outer)}}},
            {"digits", digitNumbers},
            {"luck",
             {{"person", std::string(luckClassOf(grids.person))},
              {"earth", std::string(luckClassOf(grids.earth))},
              {"total", std::string(luckClassOf(grids.total))},
              {"outer", std::string(luckClassOf(grids.outer))}}},
            {"talents", {heaven, person, earth}},
            {"sancai",
             {{"lead", std::string(entry.lead)},
              {"verdict", std::string(entry.verdict)},
              {"explanation", std::string(entry.explanation)}}},
            {"score", score},
            {"tag", scoreTag(score)}};
}

// What the finder would say of the name: its warnings and notes (`kind`, `level`, `reason`) and
// each given character's meaning (`char`, `meaning`, "" when the table has none).
void addWarningsAndMeanings(Json& report, const FullName& name, const SancaiTable& sancai) {
    NameJudge judge(sancai);
    const NameExplanation e = judge.explain(name, 0);
    Json warnings = Json::array(), meanings = Json::array();
    for (const NameWarning& w : e.warnings)
        warnings.push_back({{"kind", std::string(warningKindKey(w.kind))},
                            {"level", std::string(warningLevelKey(w))},
                            {"reason", std::string(w.reason)}});
    for (std::size_t i = 0; i < e.meanings.size(); ++i)
        meanings.push_back(
            {{"char", std::string(charAt(name.givenName(), i))}, {"meaning", std::string(e.meanings[i])}});
    report["warnings"] = warnings;
    report["meanings"] = meanings;
}

std::string humanReport(const Json& r) {
    auto s = [](const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); };
    const auto& g = r["grids"];
    const auto& luck = r["luck"];
    std::ostringstream out;
    out << s(r["name"]) << s(r["tag"]) << "  " << s(r["pinyinMarked"]) << '\n'
        << "  天格 " << s(g["heaven"]) << "\n"
        << "  人格 " << s(g["person"]) << "  " << s(luck["person"]) << '\n'
        << "  地格 " << s(g["earth"]) << "  " << s(luck["earth"]) << '\n'
        << "  总格 " << s(g["total"]) << "  " << s(luck["total"]) << '\n'
        << "  外格 " << s(g["outer"]) << "  " << s(luck["outer"]) << '\n'
        << "  三才 " << s(r["talents"][0]) << s(r["talents"][1]) << s(r["talents"][2]) << "  "
        << s(r["sancai"]["verdict"]) << '\n'
        << "  评分 " << s(r["score"]);
    for (const auto& w : r["warnings"]) out << "\n  提示 " << s(w["reason"]);
    for (const auto& m : r["meanings"]) out << "\n  字义 " << s(m["char"]) << "：" << s(m["meaning"]);
    return out.str();
}

}  // namespace

void addScoreCommands(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("score", "Five grids, luck classes, three talents and score of a full name");
    auto name = std::make_shared<std::string>();
    command->add_option("FULLNAME", *name, "Surname followed by the given name, e.g. 王小明")->required();
    command->callback([&context, name] {
        const auto fullName = FullName::fromText(CliContext::checkedText(*name, "the name"));
        if (!fullName) throw CliError("the name " + quoteInput(*name) + ": " + fullName.error());
        Json report = scoreReport(fullName.value(), context.sancai());
        addWarningsAndMeanings(report, fullName.value(), context.sancai());
        context.print(report, humanReport(report));
    });
}

}  // namespace nwb::cli
