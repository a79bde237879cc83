// The built-in name analysis.
#include "funtools/name_analysis.h"

#include <array>

#include "evaluation/five_grids.h"
#include "evaluation/name_score.h"
#include "funtools/pairings.h"
#include "knowledge/char_tables.h"
#include "knowledge/gbk_literal.h"
#include "knowledge/gbk_text.h"
#include "knowledge/luck_class.h"
#include "knowledge/name_reading.h"

namespace nwb {

Result<std::string> analyseName(std::string_view surname, std::string_view givenName,
                                const SancaiTable& sancai) {
    const std::string name = std::string(surname) + std::string(givenName);
    const auto chars = splitGbkChars(name);
    bool allHanzi =
        !surname.empty() && !givenName.empty() && (name.size() == 4 || name.size() == 6 || name.size() == 8);
    for (std::string_view ch : chars) allHanzi = allHanzi && ch.size() == 2 && isHanzi(ch);
    if (!allHanzi) return Error{"请输入姓氏和名字，合起来两到四个汉字"};
    const std::string crLf = "\r\n";
    const GridNumbers grids = gridNumbers(name);
    const auto gridLine = [&](const std::string& label, int number) {
        return label + std::to_string(number) + "（"_gbk + elementOfNumber(gridDigit(number)) + "，"_gbk +
               luckClassText(luckClassOfNumber(number)) + "）"_gbk + crLf;
    };
    std::string text = "姓名："_gbk + name + builtInMark() + crLf + "拼音："_gbk +
                       fullNamePinyinLine(name, true) + crLf + "康熙笔画："_gbk + kangxiStrokesLine(name) +
                       crLf + crLf;
    text += gridLine("天格："_gbk, grids.heaven) + gridLine("人格："_gbk, grids.person) +
            gridLine("地格："_gbk, grids.earth) + gridLine("外格："_gbk, grids.outer) +
            gridLine("总格："_gbk, grids.total);
    const std::string heaven = elementOfNumber(gridDigit(grids.heaven));
    const std::string person = elementOfNumber(gridDigit(grids.person));
    const std::string earth = elementOfNumber(gridDigit(grids.earth));
    const SancaiEntry entry = sancai.lookup(heaven, person, earth);
    text += "三才配置："_gbk + heaven + person + earth + "（"_gbk +
            (entry.verdict.empty() ? "本地数据库中没有这一配置的判定"_gbk : entry.verdict) + "）"_gbk + crLf;
    text += "总评数理得分："_gbk + scoreName(name, sancai) + "分"_gbk + crLf;
    return text;
}

}  // namespace nwb
