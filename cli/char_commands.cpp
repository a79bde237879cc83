// nwb char: what the tables know about each character of a text.
#include <algorithm>
#include <sstream>
#include <vector>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "knowledge/char_meanings.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"
#include "knowledge/pinyin_syllable.h"

namespace nwb::cli {

void addCharCommands(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("char", "Pinyin, element and stroke counts of each character");
    auto text = std::make_shared<std::string>();
    command->add_option("TEXT", *text, "Characters to look up")->required();
    command->callback([&context, text] {
        std::string gbk = CliContext::toGbk(*text, "the text");
        if (gbk.empty()) throw CliError("the text is empty");
        std::vector<std::string_view> chars;
        for (std::string_view ch : splitGbkChars(gbk)) {
            if (ch.size() == 2) chars.push_back(ch);  // only two-byte characters are looked up
        }
        // A GB2312 character, or one of the rest of GBK that the tables know.
        const bool anyChinese = std::any_of(chars.begin(), chars.end(), [](std::string_view ch) {
            return isHanzi(ch) || kangxiStrokes(ch) > 0;
        });
        if (!anyChinese) throw CliError("the text holds no Chinese character: " + *text);
        for (std::string_view ch : chars) {
            const std::string pinyin(pinyinOfChar(ch));
            Json row = {{"char", gbkToUtf8(ch)},
                        {"hanzi", isHanzi(ch)},
                        {"pinyin", pinyin},
                        {"tone", toneOfChar(ch)},
                        {"pinyinMarked", markedPinyin(pinyin, toneOfChar(ch))},
                        {"element", gbkToUtf8(elementOfChar(ch))},
                        {"kangxi", kangxiStrokes(ch)},
                        {"simplified", simplifiedStrokes(ch)}};
            const CharMeaning* meaning = charMeaning(ch);
            row["meaning"] = meaning ? Json(gbkToUtf8(meaning->text)) : Json(nullptr);
            row["feel"] = meaning ? Json(gbkToUtf8(genderFeelText(meaning->feel))) : Json(nullptr);
            row["quality"] = meaning ? Json(gbkToUtf8(meaningQualityText(meaning->quality))) : Json(nullptr);
            std::ostringstream human;
            human << row["char"].get<std::string>() << "  pinyin " << row["pinyinMarked"].get<std::string>()
                  << "  element " << row["element"].get<std::string>() << "  kangxi " << row["kangxi"]
                  << "  simplified " << row["simplified"] << (isHanzi(ch) ? "" : "  (not a GB2312 hanzi)");
            if (meaning) {
                human << "\n    字义（" << gbkToUtf8(meaningQualityText(meaning->quality)) << "，"
                      << gbkToUtf8(genderFeelText(meaning->feel)) << "）" << gbkToUtf8(meaning->text);
            }
            context.print(row, human.str());
        }
    });
}

}  // namespace nwb::cli
