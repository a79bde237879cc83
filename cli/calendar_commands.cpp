// nwb chart, pillars, lunar and terms: the birth chart and the Chinese calendar on the command line.
//
// Each command takes one input as arguments; `chart -` and `pillars -` read one input a line
// from standard input, and `lunar` and `terms` take --from/--to ranges. Those streaming and
// range forms always print one JSON object a line, so whole ranges can be checked in one call.
#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/birth_moment.h"
#include "birthchart/chinese_calendar.h"
#include "birthchart/date_time_text.h"
#include "birthchart/solar_term.h"
#include "cli/argument_values.h"
#include "cli/birth_moment.h"
#include "cli/commands.h"
#include "cli/input_lines.h"
#include "cli/json_output.h"
#include "knowledge/text.h"

namespace nwb::cli {
namespace {

// Reads standard input a line at a time (see forEachInputLine); a read failure is an error.
int forEachStdinLine(std::string_view what, const std::function<bool(const std::string&)>& handle) {
    // Unsyncing from C stdio lets std::cin read the many input lines faster.
    std::ios::sync_with_stdio(false);
    // The result is either the number of rejected lines or an error about the input stream itself.
    auto rejected = forEachInputLine(std::cin, std::cerr, what, handle);
    if (!rejected) {
        // Output is checked before the read error is thrown.
        CliContext::checkOutput();
        throw CliError(rejected.error());
    }
    return rejected.value();
}

// Writes bytes to standard output; a failed write is an error.
void writeOut(const std::string& bytes) {
    // fwrite returns the number of bytes written, so a short count hands the failure to
    // CliContext::checkOutput.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) CliContext::checkOutput();
}

// After all the good lines are out: fail when some input lines were rejected.
void failIfRejected(int rejected) {
    // This is called only after every accepted line has been written, so one bad line does not
    // hold back the rest, yet the run still fails.
    if (rejected > 0) throw CliError(std::to_string(rejected) + " input line(s) could not be read");
}

// ---- chart ----

Json chartJson(const BirthChart& chart, const BirthChartLines& lines) {
    // The keys follow kFiveElementNames, and chart.counts is read at the same index.
    Json counts = Json::object();
    for (std::size_t e = 0; e < kFiveElementNames.size(); ++e)
        counts[std::string(kFiveElementNames[e])] = chart.counts[e];
    Json textLines = Json::array();
    for (const std::string* line : lines.inOrder()) textLines.push_back(*line);
    Json pillars = Json::array();
    for (std::string_view name : pillarNames(chart)) pillars.push_back(std::string(name));
    Json nayin = Json::array();
    for (std::string_view name : nayinNames(chart)) nayin.push_back(std::string(name));
    // The zodiac comes from the year pillar, the first of the four. The empty chart has no pillars
    // and gives an empty string.
    const std::string zodiac =
        chart.pillars ? ChineseCalendar::zodiacAnimalOfYearPillar((*chart.pillars)[0]).animal : "";
    return {{"pillars", pillars}, {"elementText", pillarElementsText(chart)},
            {"counts", counts},   {"missingElements", missingElementsText(chart)},
            {"nayin", nayin},     {"favourableLine", favourableLine(chart)},
            {"zodiac", zodiac},   {"lines", textLines}};
}

// The chart of five texts (UTF-8 as typed); texts that are no birth moment the calendar charts
// give the empty chart.
Json chartOf(const std::vector<std::string>& texts) {
    // The caller passes exactly five texts. A moment that fails the check gives the default chart
    // rather than an error, so such a stdin line still prints a line.
    const BirthMomentCheck check = checkBirthMoment(texts[0], texts[1], texts[2], texts[3], texts[4]);
    const BirthChart chart = check.ok() ? chartOfMoment(check.moment->time) : BirthChart{};
    return chartJson(chart, chartLines(chart));
}

void addChart(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "chart", "Birth chart (eight characters, elements, nayin, favourable elements) of a birth moment");
    // The option writes into the shared vector during parsing, and the callback, which holds its
    // own reference, reads it later.
    auto texts = std::make_shared<std::vector<std::string>>();
    command
        ->add_option("MOMENT", *texts,
                     "\"YYYY-MM-DD HH:MM[:SS]\", or YEAR MONTH DAY HOUR MINUTE as the profile has them "
                     "(e.g. 2012 5 12 12 12), or - to read five fields a line from standard input")
        ->required();
    command->callback([&context, texts] {
        // A lone "-" switches to streaming. Each line is split on whitespace and must give exactly
        // five fields; any other count makes the line rejected.
        if (texts->size() == 1 && (*texts)[0] == "-") {
            const int rejected =
                forEachStdinLine("five fields YEAR MONTH DAY HOUR MINUTE", [](const std::string& line) {
                    std::istringstream in(line);
                    std::vector<std::string> fields;
                    for (std::string field; in >> field;) fields.push_back(field);
                    if (fields.size() != 5) return false;
                    std::cout << jsonLine(chartOf(fields)) << '\n';
                    // Each line's output is checked as soon as it is written.
                    CliContext::checkOutput();
                    return true;
                });
            CliContext::checkOutput();
            failIfRejected(rejected);
            return;
        }
        // Two argument shapes are accepted: one quoted ISO text, or the five profile numbers as
        // separate arguments.
        if (texts->size() != 1 && texts->size() != 5)
            throw CliError(
                "chart needs \"YYYY-MM-DD HH:MM[:SS]\" or YEAR MONTH DAY HOUR MINUTE, or - for "
                "standard input");
        std::string joined;
        // Joining with single blanks turns five arguments into the profile form, for example 2012
        // 5 12 12 12 becomes "2012 5 12 12 12". One argument passes through unchanged.
        for (const std::string& text : *texts) joined += (joined.empty() ? "" : " ") + text;
        // Unlike the stdin form, a bad moment here throws CliError from readBirthMoment.
        const BirthChart birthChart = chartOfMoment(readBirthMoment(joined, "the birth moment"));
        const Json chart = chartJson(birthChart, chartLines(birthChart));
        std::string human;
        for (const auto& line : chart["lines"]) human += line.get<std::string>() + "\n";
        // Drops the trailing newline left by the last chart line.
        human.pop_back();
        context.print(chart, human);
    });
}

// ---- pillars ----

// One moment's pillars as a JSON line, written by hand: this runs for millions of moments.
void appendPillarsJson(std::string& out, const CivilDateTime& moment,
                       const std::optional<PillarCycles>& cycles) {
    out += "{\"moment\":\"";
    out += formatDateTime(moment);
    out += "\",\"pillars\":[";
    // All four slots are written even without cycles, as empty strings, so every line has the same
    // shape.
    for (int i = 0; i < 4; ++i) {
        if (i > 0) out += ',';
        out += '"';
        if (cycles) out += (*cycles)[i].name();
        out += '"';
    }
    out += "]}\n";
}

void addPillars(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "pillars", "Four pillars (year, month, day, hour) of a moment in China Standard Time");
    auto text = std::make_shared<std::string>();
    command
        ->add_option("MOMENT", *text,
                     "\"YYYY-MM-DD HH:MM[:SS]\" or \"YYYY MM DD hh mm\", or - to read one moment "
                     "\"YYYY-MM-DD HH:MM[:SS]\" a line from standard input")
        ->required();
    command->callback([&context, text] {
        // One calendar object serves every line of the streaming form.
        const ChineseCalendar calendar;
        if (*text == "-") {
            std::string out;
            const int rejected =
                forEachStdinLine("a moment YYYY-MM-DD HH:MM:SS", [&](const std::string& line) {
                    // The streaming form parses with parseDateTime, not readBirthMoment, so the
                    // calendar-range check is not made here. When pillarCycles gives nothing, the
                    // names are empty.
                    const auto moment = parseDateTime(line);
                    if (!moment) return false;
                    appendPillarsJson(out, *moment, calendar.pillarCycles(*moment));
                    // Output is gathered and written once it passes 65536 bytes, which keeps write
                    // calls few over millions of lines; the remainder is written after the loop.
                    if (out.size() > (1u << 16)) {
                        writeOut(out);
                        out.clear();
                    }
                    return true;
                });
            writeOut(out);
            failIfRejected(rejected);
            return;
        }
        const CivilDateTime moment = readBirthMoment(*text, "the moment");
        // readBirthMoment has already checked the range, so fourPillars gets a moment inside the
        // calendar.
        const FourPillars p = calendar.fourPillars(moment);
        const Json result = {
            {"moment", formatDateTime(moment)},
            {"pillars",
             {std::string(p.year), std::string(p.month), std::string(p.day), std::string(p.hour)}}};
        // The human form puts 年, 月, 日 and 时 after the year, month, day and hour pillars, two
        // blanks after the moment.
        const std::string human = formatDateTime(moment) + "  " + std::string(p.year) + "年 " +
                                  std::string(p.month) + "月 " + std::string(p.day) + "日 " +
                                  std::string(p.hour) + "时";
        context.print(result, human);
    });
}

// ---- lunar ----

Json lunarJson(const CivilDate& date) {
    // A year of 0 is read further on as a date outside the calendar's range.
    const LunarDate lunar = ChineseCalendar::lunarDateOf(date);
    return {{"date", formatDate(date)},
            {"year", lunar.year},
            {"month", lunar.month},
            {"day", lunar.day},
            {"leap", lunar.leap}};
}

CivilDate dateArgument(const std::string& text, std::string_view what) {
    const auto date = parseDate(text);
    if (!date) throw CliError(std::string(what) + " is not a date YYYY-MM-DD: " + quoteInput(text));
    return *date;
}

void addLunar(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("lunar", "Lunar date of a Gregorian date (1901-02-19 to 2048-12-31)");
    auto text = std::make_shared<std::string>();
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    command->add_option("DATE", *text, "YYYY-MM-DD");
    command->add_option("--from", *from, "First date of a range, YYYY-MM-DD (one JSON object a line)");
    command->add_option("--to", *to, "Last date of the range, YYYY-MM-DD");
    command->callback([&context, text, from, to] {
        // Giving only one of --from and --to, or DATE together with them, is refused.
        if (!from->empty() || !to->empty()) {
            if (from->empty() || to->empty() || !text->empty())
                throw CliError("give either DATE or both --from and --to");
            // The range is walked by Julian day number, so each step is one calendar day across
            // month and year ends. Equal ends give one line.
            const std::int64_t first = julianDayNumber(dateArgument(*from, "--from"));
            const std::int64_t last = julianDayNumber(dateArgument(*to, "--to"));
            if (first > last) throw CliError("--from is after --to");
            // Unsyncing speeds the per-day output of long ranges.
            std::ios::sync_with_stdio(false);
            for (std::int64_t day = first; day <= last; ++day) {
                CliContext::printJson(lunarJson(dateOfJulianDay(day)));
            }
            return;
        }
        if (text->empty()) throw CliError("lunar needs DATE, or --from and --to");
        const Json result = lunarJson(dateArgument(*text, "DATE"));
        // For a year of 0 the JSON still carries the zeros, and only the human text says the date
        // is outside. A leap month gets 闰 before the month number, for example "2020年闰4月1日".
        const int year = result["year"];
        const std::string human = year == 0 ? *text + "  outside 1901-02-19 .. 2048-12-31"
                                            : *text + "  " + std::to_string(year) + "年" +
                                                  (result["leap"].get<bool>() ? "闰" : "") +
                                                  std::to_string(result["month"].get<int>()) + "月" +
                                                  std::to_string(result["day"].get<int>()) + "日";
        context.print(result, human);
    });
}

// ---- terms ----

Json termsJson(int year) {
    Json terms = Json::array();
    // Terms are numbered 1 to 24. SolarTerm::fromNumber gives each name and solarTermMoment gives
    // its moment in that year.
    for (int n = 1; n <= 24; ++n) {
        terms.push_back({{"n", n},
                         {"name", std::string(SolarTerm::fromNumber(n).name())},
                         {"moment", formatDateTime(ChineseCalendar::solarTermMoment(year, n))}});
    }
    return {{"year", year}, {"terms", terms}};
}

// Years the term table can be asked for; the moments are known for 1880 to 2079 only.
constexpr int kFirstYear = 1, kLastYear = 9999;

int yearArgument(const std::string& text, std::string_view what) {
    // The error text from parseWholeNumber becomes the CliError unchanged.
    auto year = parseWholeNumber(text, what, kFirstYear, kLastYear);
    if (!year) throw CliError(year.error());
    return static_cast<int>(year.value());
}

void addTerms(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "terms", "The 24 solar-term moments of a year (1880 to 2079), China Standard Time");
    auto text = std::make_shared<std::string>();
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    command->add_option("YEAR", *text, "Gregorian year");
    command->add_option("--from", *from, "First year of a range (one JSON object a line)");
    command->add_option("--to", *to, "Last year of the range");
    command->callback([&context, text, from, to] {
        if (!from->empty() || !to->empty()) {
            if (from->empty() || to->empty() || !text->empty())
                throw CliError("give either YEAR or both --from and --to");
            // Both ends are read and range-checked before their order is compared.
            const int first = yearArgument(*from, "--from"), last = yearArgument(*to, "--to");
            if (first > last) throw CliError("--from is after --to");
            for (int year = first; year <= last; ++year) {
                CliContext::printJson(termsJson(year));
            }
            return;
        }
        if (text->empty()) throw CliError("terms needs YEAR, or --from and --to");
        const Json result = termsJson(yearArgument(*text, "YEAR"));
        std::string human;
        for (const auto& term : result["terms"]) {
            human += std::to_string(term["n"].get<int>()) + "\t" + term["name"].get<std::string>() + "\t" +
                     term["moment"].get<std::string>() + "\n";
        }
        // Drops the newline after the last term.
        human.pop_back();
        context.print(result, human);
    });
}

// ---- newmoons ----

void addNewMoons(CLI::App& app) {
    auto* command = app.add_subcommand(
        "newmoons",
        "New moons between two dates (China Standard Time, late 1899 to 2050), one JSON object a line");
    auto from = std::make_shared<std::string>();
    auto to = std::make_shared<std::string>();
    command->add_option("--from", *from, "First date, YYYY-MM-DD")->required();
    command->add_option("--to", *to, "Last date, YYYY-MM-DD")->required();
    command->callback([from, to] {
        const CivilDate first = dateArgument(*from, "--from"), last = dateArgument(*to, "--to");
        // Equal dates are allowed; only a later --from is refused.
        if (last < first) throw CliError("--from is after --to");
        std::ios::sync_with_stdio(false);
        // Output goes straight to std::cout without the context, so this command prints JSON lines
        // whatever the output mode.
        for (const CivilDateTime& moon : ChineseCalendar::newMoonsBetween(first, last))
            std::cout << jsonLine({{"moment", formatDateTime(moon)}}) << '\n';
    });
}

}  // namespace

// Registers the five calendar subcommands. newmoons alone takes no context, since it writes its
// lines itself.
void addCalendarCommands(CLI::App& app, CliContext& context) {
    addNewMoons(app);
    addChart(app, context);
    addPillars(app, context);
    addLunar(app, context);
    addTerms(app, context);
}

}  // namespace nwb::cli
