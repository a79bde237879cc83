// nwb char: what the tables know about each character of a text.
#include <algorithm>
#include <sstream>
#include <vector>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "knowledge/char_meanings.h"
#include "knowledge/char_tables.h"
#include "knowledge/pinyin_syllable.h"
#include "knowledge/text.h"

namespace nwb::cli {

void addCharCommands(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("char", "Pinyin, element and stroke counts of each character");
    auto text = std::make_shared<std::string>();
    command->add_option("TEXT", *text, "Characters to look up")->required();
    command->callback([&context, text] {
        const std::string typed = CliContext::checkedText(*text, "the text");
        if (typed.empty()) throw CliError("the text is empty");
        std::vector<std::string_view> chars;
        for (std::string_view ch : splitChars(typed)) {
            if (codePointOf(ch) >= 0x80) chars.push_back(ch);  // ASCII letters and digits are not looked up
        }
        const bool anyChinese =
            std::any_of(chars.begin(), chars.end(), [](std::string_view ch) { return isHanzi(ch); });
        if (!anyChinese) throw CliError("the text holds no Chinese character: " + *text);
        for (std::string_view ch : chars) {
            const std::string pinyin(pinyinOfChar(ch));
            Json row = {{"char", ch},
                        {"hanzi", isHanzi(ch)},
                        {"pinyin", pinyin},
                        {"tone", toneOfChar(ch)},
                        {"pinyinMarked", markedPinyin(pinyin, toneOfChar(ch))},
                        {"element", elementOfChar(ch)},
                        {"kangxi", kangxiStrokes(ch)},
                        {"simplified", simplifiedStrokes(ch)}};
            const CharMeaning* meaning = charMeaning(ch);
            row["meaning"] = meaning ? Json(meaning->text) : Json(nullptr);
            row["feel"] = meaning ? Json(genderFeelText(meaning->feel)) : Json(nullptr);
            row["quality"] = meaning ? Json(meaningQualityText(meaning->quality)) : Json(nullptr);
            std::ostringstream human;
            human << row["char"].get<std::string>() << "  pinyin " << row["pinyinMarked"].get<std::string>()
                  << "  element " << row["element"].get<std::string>() << "  kangxi " << row["kangxi"]
                  << "  simplified " << row["simplified"]
                  << (isHanzi(ch) ? "" : "  (not a Chinese character of the tables)");
            if (meaning) {
                human << "\n    字义（" << meaningQualityText(meaning->quality) << "，"
                      << genderFeelText(meaning->feel) << "）" << meaning->text;
            }
            context.print(row, human.str());
        }
    });
}

}  // namespace nwb::cli
