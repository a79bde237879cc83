// nwb report: the score report of a name for a birth moment, line by line.
#include <cstdio>
#include <sstream>

#include "cli/argument_values.h"
#include "cli/birth_moment.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "evaluation/name_score.h"
#include "evaluation/replace_pairs.h"
#include "evaluation/report_birth.h"
#include "knowledge/name_input.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

std::string colourHex(Colour colour) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06X", static_cast<unsigned>(colour.rgb));
    return hex;
}

}  // namespace

void addReportCommands(CLI::App& app, CliContext& context) {
    auto* command =
        app.add_subcommand("report", "The score report of a full name for the baby's birth moment");
    auto name = std::make_shared<std::string>();
    auto birth = std::make_shared<std::string>();
    command->add_option("FULLNAME", *name, "Surname followed by the given name, e.g. 王小明")->required();
    command
        ->add_option("--birth", *birth,
                     "Birth moment, Gregorian, Beijing time: \"YYYY-MM-DD HH:MM\" or \"YYYY MM DD hh mm\"")
        ->required();
    command->callback([&context, name, birth] {
        // A score tag typed after the name ("王小明【 86分】", as the lists print it) is dropped: the
        // report scores the name itself and never trusts a typed score.
        const std::string typed = name->substr(0, name->find("【"));
        const auto fullName = FullName::fromText(CliContext::checkedText(typed, "the name"));
        if (!fullName) throw CliError("the name " + quoteInput(*name) + ": " + fullName.error());
        const CivilDateTime moment = readBirthMoment(*birth, "--birth");
        // The report charts the birth to the minute, as the profile holds it.
        if (moment.second != 0)
            throw CliError("--birth: the report takes the birth to the minute; leave out the seconds");
        const ReportBirth reportBirth = reportBirthOf(BirthMoment{moment, BirthKind::Birthday});
        const std::string subject =
            fullName.value().text() + scoreTag(scoreNameValue(fullName.value(), context.sancai()));
        static constexpr ReplacePair kUnixLineBreaks[] = {{"\r\n", "\n"}};
        auto lines = buildScoreReport(subject, reportBirth, context.database(), context.sancai());
        if (!lines) throw CliError(lines.error());
        for (const ReportLine& line : lines.value()) {
            std::string text = replacePairs(line.text, kUnixLineBreaks);
            context.print({{"text", text}, {"color", colourHex(line.colour)}, {"size", line.pointSize}},
                          text);
        }
    });
}

}  // namespace nwb::cli
