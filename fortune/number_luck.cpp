// The built-in number-luck reading.
#include "fortune/number_luck.h"

#include "fortune/pairings.h"
#include "knowledge/data_file.h"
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
    // NumberKind::None adds no tag to the number line.
    return {};
}

}  // namespace

int numerologyValueOfDigits(std::string_view digits) {
    // "13800138000" keeps "8000", and 8000 % 80 is 0, which gives 80; "1234" gives 1234 % 80 = 34.
    const std::string_view last = digits.size() > 4 ? digits.substr(digits.size() - 4) : digits;
    int value = 0;
    // At most four digits are read, so the value stays at or below 9999; every character must be a
    // digit, which readNumberLuck ensures.
    for (char c : last) value = value * 10 + (c - '0');
    value %= 80;
    return value == 0 ? 80 : value;
}

Result<NumberLuck> readNumberLuck(std::string_view numberText, NumberKind kind) {
    std::string digits;
    for (char c : numberText) {
        // Only space and tab are dropped; any other character, full-width digits included, fails
        // the reading.
        if (c == ' ' || c == '\t') continue;
        if (c < '0' || c > '9') return Error{"号码只能由数字组成"};
        digits += c;
    }
    if (digits.empty()) return Error{"请输入要分析的号码"};
    NumberLuck luck;
    luck.value = numerologyValueOfDigits(digits);
    // num, title, verdict, foundation, meaning
    static const std::vector<DataRow> rows = [] {
        std::vector<DataRow> complete;
        for (DataRow& row : dataRows(numerologySeedTsv()))
            if (row.fields.size() >= 5) complete.push_back(std::move(row));
        return complete;
    }();
    // A table with fewer complete rows fails only for values past its end; values inside it still
    // read.
    if (luck.value > static_cast<int>(rows.size())) return Error{"数理表不完整"};
    const std::vector<std::string_view>& row = rows[luck.value - 1].fields;
    luck.number = "您分析的号码：" + digits + kindText(kind) + builtInMark();
    // The title field and the foundation field make the luck line, and the meaning field fills the
    // personality line.
    luck.luck = "号码吉凶分析：数理" + std::to_string(luck.value) + "，" + std::string(row[1]) + "（" +
                luckClassText(luckClassOfNumber(luck.value)) + "）。" + std::string(row[3]);
    luck.personality = "主人个性分析：" + std::string(row[4]);
    return luck;
}

}  // namespace nwb
