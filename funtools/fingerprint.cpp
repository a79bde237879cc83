// The built-in fingerprint reading.
#include "funtools/fingerprint.h"

#include <vector>

#include "funtools/funtools_files.h"
#include "funtools/pairings.h"
#include "funtools/table_rows.h"

namespace nwb {

Result<FingerprintReading> readFingerprint(std::string_view code) {
    const Error wrong{"指纹代码出错，请输入5到10个x或o的字母"};
    if (code.size() < kFingerprintShortest || code.size() > kFingerprintLongest) return wrong;
    FingerprintReading reading;
    for (char c : code) {
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower != 'x' && lower != 'o') return wrong;
        reading.code += lower;
        if (lower == 'o') ++reading.whorls;
    }
    static const std::vector<TableRow> rows = tableRows(fingerprintTsv(), 2);
    for (const TableRow& row : rows)
        if (row[0] == std::to_string(reading.whorls)) reading.text = row[1];
    reading.heading =
        "指纹代码为：" + reading.code + "（斗形纹" + std::to_string(reading.whorls) + "个）" + builtInMark();
    return reading;
}

}  // namespace nwb
