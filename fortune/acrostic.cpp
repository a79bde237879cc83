// The built-in acrostic poem.
#include "fortune/acrostic.h"

#include "fortune/pairings.h"
#include "knowledge/char_tables.h"
#include "knowledge/text.h"

namespace nwb {

Result<AcrosticPoem> acrosticPoem(std::string_view characters, int length, HidePosition position,
                                  const PoemLineSource* library) {
    // The library is checked before the length, so a missing library is reported even when the
    // length is also wrong.
    if (!library) return Error{"本机没有安装诗词库，暂时无法作藏头诗"};
    if (length != 5 && length != 7) return Error{"诗句须是五言或七言"};
    AcrosticPoem poem;
    std::string missing;
    // Characters that are not Chinese are skipped without a word, so input with none fails only
    // after the loop.
    bool any = false;
    for (std::string_view ch : splitChars(characters)) {
        if (!isHanzi(ch)) continue;
        any = true;
        // At most one line is asked for, and the first one offered is used as is.
        const auto lines = library->linesWith(ch, position, length, 1);
        if (lines.empty()) {
            // A placeholder line keeps the lines one per Chinese character and in input order, so
            // the poem still reads in order.
            poem.lines.push_back("（诗词库中没有合适的“" + std::string(ch) + "”字诗句）");
            missing += ch;
        } else {
            poem.lines.push_back(lines.front());
        }
    }
    if (!any) return Error{"请输入要藏在诗中的汉字"};
    poem.hint =
        missing.empty() ? "已完成" + builtInMark() : "已完成，以下字没有找到诗句：" + missing + builtInMark();
    return poem;
}

}  // namespace nwb
