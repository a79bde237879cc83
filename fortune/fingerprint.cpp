// The built-in fingerprint reading.
#include "fortune/fingerprint.h"

#include <vector>

#include "fortune/fortune_files.h"
#include "fortune/pairings.h"
#include "knowledge/data_file.h"

namespace nwb {

Result<FingerprintReading> readFingerprint(std::string_view code) {
    const Error wrong{"指纹代码出错，请输入5到10个x或o的字母"};
    // The length counts bytes and is checked before the letters, so a multibyte character counts
    // as several.
    if (code.size() < kFingerprintShortest || code.size() > kFingerprintLongest) return wrong;
    FingerprintReading reading;
    for (char c : code) {
        // Only ASCII A to Z is lowered by hand; any other byte reaches the x/o test and fails,
        // e.g. "xoxOO" becomes "xoxoo" with 3 whorls.
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower != 'x' && lower != 'o') return wrong;
        reading.code += lower;
        if (lower == 'o') ++reading.whorls;
    }
    static const std::vector<DataRow> rows = dataRows(fingerprintTsv());
    // There is no break, so when several rows carry the same count the last one wins; with no such
    // row the text stays empty.
    for (const DataRow& row : rows)
        if (row.fields.size() >= 2 && row.fields[0] == std::to_string(reading.whorls))
            reading.text = row.fields[1];
    reading.heading =
        "指纹代码为：" + reading.code + "（斗形纹" + std::to_string(reading.whorls) + "个）" + builtInMark();
    return reading;
}

}  // namespace nwb
