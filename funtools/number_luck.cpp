// The built-in number-luck reading.
#include "funtools/number_luck.h"

#include "funtools/pairings.h"
#include "funtools/table_rows.h"
#include "knowledge/luck_class.h"
#include "knowledge/seed_content.h"

namespace nwb {
namespace {

std::string kindText(NumberKind kind) {
    switch (kind) {
        case NumberKind::Messenger:
            return "（QQ号码）";
        case NumberKind::Mobile:
            return "（手机号码）";
        case NumberKind::Other:
            return "（其它号码）";
        case NumberKind::None:
            break;
    }
    return {};
}

}  // namespace

int numerologyValueOfDigits(std::string_view digits) {
    const std::string_view last = digits.size() > 4 ? digits.substr(digits.size() - 4) : digits;
    int value = 0;
    for (char c : last) value = value * 10 + (c - '0');
    value %= 80;
    return value == 0 ? 80 : value;
}

Result<NumberLuck> readNumberLuck(std::string_view numberText, NumberKind kind) {
    std::string digits;
    for (char c : numberText) {
        if (c == ' ' || c == '\t') continue;
        if (c < '0' || c > '9') return Error{"号码只能由数字组成"};
        digits += c;
    }
    if (digits.empty()) return Error{"请输入要分析的号码"};
    NumberLuck luck;
    luck.value = numerologyValueOfDigits(digits);
    // num, title, verdict, foundation, meaning
    static const std::vector<TableRow> rows = tableRows(numerologySeedTsv(), 5);
    if (luck.value > static_cast<int>(rows.size())) return Error{"数理表不完整"};
    const TableRow& row = rows[luck.value - 1];
    luck.number = "您分析的号码：" + digits + kindText(kind) + builtInMark();
    luck.luck = "号码吉凶分析：数理" + std::to_string(luck.value) + "，" + row[1] + "（" +
                luckClassText(luckClassOfNumber(luck.value)) + "）。" + row[3];
    luck.personality = "主人个性分析：" + row[4];
    return luck;
}

}  // namespace nwb
