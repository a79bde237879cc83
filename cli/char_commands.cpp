// nwb char: what the tables know about each character of a text.
#include <sstream>

#include "cli/commands.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_text.h"

namespace nwb::cli {

void addCharCommands(CLI::App& app, CliContext& context) {
    auto* command = app.add_subcommand("char", "Pinyin, element and stroke counts of each character");
    auto text = std::make_shared<std::string>();
    command->add_option("TEXT", *text, "Characters to look up")->required();
    command->callback([&context, text] {
        std::string gbk = CliContext::toGbk(*text, "the text");
        if (gbk.empty()) throw CliError("the text is empty");
        for (std::string_view ch : splitGbkChars(gbk)) {
            if (ch.size() != 2) continue;  // only two-byte characters are looked up
            nlohmann::json row = {{"char", gbkToUtf8(ch)},
                                  {"hanzi", isHanzi(ch)},
                                  {"pinyin", std::string(pinyinOfChar(ch))},
                                  {"element", gbkToUtf8(elementOfChar(ch))},
                                  {"kangxi", kangxiStrokes(ch)},
                                  {"simplified", simplifiedStrokes(ch)}};
            std::ostringstream human;
            human << row["char"].get<std::string>() << "  pinyin " << row["pinyin"].get<std::string>()
                  << "  element " << row["element"].get<std::string>() << "  kangxi " << row["kangxi"]
                  << "  simplified " << row["simplified"] << (isHanzi(ch) ? "" : "  (not a GB2312 hanzi)");
            context.print(row, human.str());
        }
    });
}

}  // namespace nwb::cli
