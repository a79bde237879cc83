// nwb month and clock: the calendar and clock tool's month grid and analogue clock on the command line.
#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calendar_tool/calendar_card.h"
#include "calendar_tool/clock_hands.h"
#include "calendar_tool/month_grid.h"
#include "cli/argument_values.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "knowledge/number_text.h"

namespace nwb::cli {
namespace {

// The numbers of `text` between `separator`s, each of one to four digits (no sign, no blank, so
// that nothing too large can wrap round); nothing when it is not so.
std::optional<std::vector<int>> numbersBetween(std::string_view text, char separator) {
    std::vector<int> numbers;
    // `<=` lets the loop read an empty part after a trailing separator. find gives npos when no
    // separator is left, and min clamps it to the end. Setting from to end + 1 past the last part
    // ends the loop. Example: "2012-5" gives 2012 and 5.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find(separator, from), text.size());
        const std::string_view part = text.substr(from, end - from);
        // Parts longer than four digits are refused before conversion, so each number is at most
        // 9999.
        const auto number = part.size() <= 4 ? readWholeNumber<int>(part) : std::nullopt;
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        from = end + 1;
    }
    return numbers;
}

// Reads "YYYY-MM" (the month may have one digit).
std::pair<int, int> monthArgument(const std::string& text) {
    const auto numbers = numbersBetween(text, '-');
    // The year must be at least 1 and the month 1 to 12. The four-digit limit bounds the year at
    // 9999, and a third part, as in "2012-05-01", is refused.
    if (!numbers || numbers->size() != 2 || (*numbers)[0] < 1 || (*numbers)[1] < 1 || (*numbers)[1] > 12)
        throw CliError("not a month YYYY-MM: " + quoteInput(text));
    return {(*numbers)[0], (*numbers)[1]};
}

// Reads "HH:MM:SS" (or "HH:MM") as a time of day.
std::array<int, 3> timeArgument(const std::string& text) {
    const auto numbers = numbersBetween(text, ':');
    // No sign can be read, so only upper bounds are checked. "12:30" gives 0 seconds.
    if (!numbers || numbers->size() < 2 || numbers->size() > 3 || (*numbers)[0] > 23 || (*numbers)[1] > 59 ||
        (numbers->size() == 3 && (*numbers)[2] > 59))
        throw CliError("not a time of day HH:MM:SS: " + quoteInput(text));
    return {(*numbers)[0], (*numbers)[1], numbers->size() == 3 ? (*numbers)[2] : 0};
}

Json dayJson(const MonthGridDay& day) {
    char date[16];
    // The buffer holds the zero-padded YYYY-MM-DD with room to spare, since the year has at most
    // four digits.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", day.date.year, day.date.month, day.date.day);
    Json lunar = nullptr;
    // A lunar year of 0 marks a day outside the lunar calendar, which is written as JSON null.
    if (day.lunar.year != 0) {
        lunar = {{"year", day.lunar.year},
                 {"month", day.lunar.month},
                 {"day", day.lunar.day},
                 {"leap", day.lunar.leap},
                 {"name", day.lunarMonthDay}};
    }
    return {{"date", date},
            {"weekday", weekdayName(day.weekday)},
            {"lunar", lunar},
            {"lunarDay", day.lunarDayName},
            {"solarTerm", day.solarTerm},
            {"festivals", day.festivals}};
}

// The month as seven columns from Sunday: each cell the day number and beside it the solar
// term, else the lunar day; then one line per day with a term or festival.
std::string monthText(int year, int month, const std::vector<MonthGridDay>& days) {
    std::string out = std::to_string(year) + "年" + std::to_string(month) + "月\n";
    out += "  日      一      二      三      四      五      六\n";
    // The column count equals weekday - 1 with columns starting from Sunday. Each cell is eight
    // columns wide: "%2d " takes three, the mark four (two Chinese characters or four blanks),
    // then one blank. The leading blanks skip to the first day's column.
    int column = days.front().weekday - 1;
    out += std::string(column * 8, ' ');
    for (const MonthGridDay& day : days) {
        char number[8];
        std::snprintf(number, sizeof number, "%2d ", day.date.day);
        const std::string& mark = day.solarTerm.empty() ? day.lunarDayName : day.solarTerm;
        out += number + (mark.empty() ? std::string("    ") : mark) + " ";
        // A row breaks after the seventh column, except after the month's last day, whose number
        // equals the count of days. This way a month ending on Saturday gets no empty row before
        // the notes.
        if (++column == 7 && day.date.day != static_cast<int>(days.size())) {
            out += '\n';
            column = 0;
        }
    }
    out += '\n';
    for (const MonthGridDay& day : days) {
        std::string notes = day.solarTerm;
        // A term and festivals are joined with 、, and only days with a note get a line, headed by
        // the date and its lunar month and day in brackets.
        for (const std::string& festival : day.festivals) notes += (notes.empty() ? "" : "、") + festival;
        if (!notes.empty())
            out += std::to_string(month) + "月" + std::to_string(day.date.day) + "日（" + day.lunarMonthDay +
                   "）" + notes + '\n';
    }
    // Drops the final newline, which is the grid's own line end when no day has a note.
    out.pop_back();
    return out;
}

Json handJson(const ClockHand& hand) {
    return {{"angle", hand.angleDegrees},
            {"from", {hand.from.x, hand.from.y}},
            {"to", {hand.to.x, hand.to.y}},
            {"penWidth", hand.penWidth}};
}

void addMonth(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "month",
        "A month's days with their lunar days, solar terms and festivals (the calendar tool's grid)");
    auto text = std::make_shared<std::string>();
    command->add_option("MONTH", *text, "YYYY-MM")->required();
    command->callback([&context, text] {
        const auto [year, month] = monthArgument(*text);
        const auto days = monthGrid(year, month);
        // monthGrid may give nothing for a month that passed the argument check, and this is
        // reported with the same message.
        if (!days) throw CliError("not a month YYYY-MM: " + quoteInput(*text));
        // JSON mode prints one object holding every day; otherwise the text grid is printed.
        if (context.json) {
            Json list = Json::array();
            for (const MonthGridDay& day : *days) list.push_back(dayJson(day));
            CliContext::printJson(Json{{"month", *text}, {"days", list}});
        } else {
            std::cout << monthText(year, month, *days) << '\n';
        }
    });
}

void addClock(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand(
        "clock", "The hands of the calendar tool's analogue clock (160 x 160 canvas) at a time of day");
    auto text = std::make_shared<std::string>();
    command->add_option("TIME", *text, "HH:MM:SS")->required();
    command->callback([&context, text] {
        const auto [hour, minute, second] = timeArgument(*text);
        // clockDrawing gives four hands, the second hand's tail among them.
        const ClockDrawing drawing = clockDrawing(hour, minute, second);
        if (context.json) {
            const Json result = {{"time", clockText(hour, minute, second)},
                                 {"hour", handJson(drawing.hour)},
                                 {"minute", handJson(drawing.minute)},
                                 {"second", handJson(drawing.second)},
                                 {"secondTail", handJson(drawing.secondTail)}};
            CliContext::printJson(result);
            return;
        }
        // The text form shows each hand's angle and end point only; the start point and pen width
        // appear only in JSON.
        auto line = [](const char* name, const ClockHand& hand) {
            return std::string(name) + "\t" + std::to_string(hand.angleDegrees) + "°\t(" +
                   std::to_string(hand.to.x) + ", " + std::to_string(hand.to.y) + ")\n";
        };
        std::cout << clockText(hour, minute, second)
                  << "  angles clockwise from 3 o'clock, hand ends on the canvas\n"
                  << line("hour", drawing.hour) << line("minute", drawing.minute)
                  << line("second", drawing.second) << line("tail", drawing.secondTail);
    });
}

}  // namespace

// Registers month before clock.
void addCalendarToolCommands(CLI::App& app, CliContext& context) {
    addMonth(app, context);
    addClock(app, context);
}

}  // namespace nwb::cli
