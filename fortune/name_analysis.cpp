// The built-in name analysis.
#include "fortune/name_analysis.h"

#include <array>

#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "fortune/pairings.h"
#include "knowledge/char_tables.h"
#include "knowledge/luck_class.h"
#include "knowledge/name_reading.h"
#include "knowledge/text.h"

namespace nwb {

Result<std::string> analyseName(std::string_view surname, std::string_view givenName,
                                const SancaiTable& sancai) {
    const std::string name = std::string(surname) + std::string(givenName);
    const auto chars = splitChars(name);
    // The two-to-four count is over the joined name, so a two-character surname with a
    // one-character given name passes; neither part may be empty.
    bool allHanzi = !surname.empty() && !givenName.empty() && chars.size() >= 2 && chars.size() <= 4;
    // One character that is not Chinese is enough for the whole name to fail.
    for (std::string_view ch : chars) allHanzi = allHanzi && isHanzi(ch);
    if (!allHanzi) return Error{"请输入姓氏和名字，合起来两到四个汉字"};
    const std::string crLf = "\r\n";
    const GridNumbers grids = gridNumbers(name);
    // Each grid line shows the number, the element of its digit as gridDigit gives it, and the
    // luck class of the full number.
    const auto gridLine = [&](const std::string& label, int number) {
        return label + std::to_string(number) + "（" + elementOfNumber(gridDigit(number)) + "，" +
               luckClassText(luckClassOfNumber(number)) + "）" + crLf;
    };
    std::string text = "姓名：" + name + builtInMark() + crLf + "拼音：" + fullNamePinyinLine(name, true) +
                       crLf + "康熙笔画：" + kangxiStrokesLine(name) + crLf + crLf;
    text += gridLine("天格：", grids.heaven) + gridLine("人格：", grids.person) +
            gridLine("地格：", grids.earth) + gridLine("外格：", grids.outer) +
            gridLine("总格：", grids.total);
    // The three talents are the elements of the heaven, person and earth grids, passed to lookup
    // in that order and shown in that order.
    const std::string heaven = elementOfNumber(gridDigit(grids.heaven));
    const std::string person = elementOfNumber(gridDigit(grids.person));
    const std::string earth = elementOfNumber(gridDigit(grids.earth));
    const SancaiEntry entry = sancai.lookup(heaven, person, earth);
    text += "三才配置：" + heaven + person + earth + "（" +
            (entry.verdict.empty() ? "本地数据库中没有这一配置的判定" : entry.verdict) + "）" + crLf;
    // The score comes from the same joined name and the same table as the lines above.
    text += "总评数理得分：" + scoreName(name, sancai) + "分" + crLf;
    return text;
}

}  // namespace nwb
