// nwb report: the score report of a name for a birth moment, line by line.
#include <cstdio>
#include <sstream>

#include "cli/argument_values.h"
#include "cli/commands.h"
#include "evaluation/name_score.h"
#include "evaluation/replace_pairs.h"
#include "evaluation/report_birth.h"
#include "knowledge/gbk_text.h"
#include "knowledge/name_input.h"

namespace nwb::cli {
namespace {

std::string colourHex(std::uint32_t rgb) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", rgb);
    return hex;
}

std::vector<std::string> splitBlanks(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> parts;
    for (std::string part; in >> part;) parts.push_back(part);
    return parts;
}

}  // namespace

void addReportCommands(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("report", "The score report of a full name for the baby's birth moment");
    auto name = std::make_shared<std::string>();
    auto birth = std::make_shared<std::string>();
    command->add_option("FULLNAME", *name, "Surname followed by the given name, e.g. 王小明")->required();
    command->add_option("--birth", *birth, "Birth moment as \"YYYY MM DD hh mm\" (Gregorian, Beijing time)")
        ->required();
    command->callback([&context, name, birth] {
        // A score tag typed after the name ("王小明【 86分】", as the lists print it) is dropped: the
        // report scores the name itself and never trusts a typed score.
        const std::string typed = name->substr(0, name->find("【"));
        std::string gbkName = CliContext::toGbk(typed, "the name");
        if (Status checked = checkFullName(gbkName); !checked)
            throw CliError("the name " + quoteInput(*name) + ": " + checked.error());
        auto fields = splitBlanks(*birth);
        if (fields.size() != 5) throw CliError("--birth needs five numbers: \"YYYY MM DD hh mm\"");
        ReportBirth reportBirth =
            reportBirthFromProfile(fields[0], fields[1], fields[2], fields[3], fields[4]);
        const std::string subject = gbkName + scoreTag(scoreName(gbkName, context.sancai()));
        static constexpr ReplacePair kUnixLineBreaks[] = {{"\r\n", "\n"}};
        auto lines = buildScoreReport(subject, reportBirth, context.database(), context.sancai());
        if (!lines) throw CliError(lines.error());
        for (const ReportLine& line : lines.value()) {
            std::string text = gbkToUtf8(replacePairs(line.text, kUnixLineBreaks));
            context.print({{"text", text}, {"color", colourHex(line.colour)}, {"size", line.pointSize}},
                          text);
        }
    });
}

}  // namespace nwb::cli
