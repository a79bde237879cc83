// The built-in fingerprint reading: a code of one letter per finger, o for a whorl (斗) and x
// for a loop (箕), read by the number of whorls.
//
// Threads: a pure function over a table read once; safe from any thread at once.
#pragma once

#include <string>
#include <string_view>

#include "knowledge/result.h"

namespace nwb {

inline constexpr std::size_t kFingerprintShortest = 5;
inline constexpr std::size_t kFingerprintLongest = 10;

struct FingerprintReading {
    std::string code;     // the code in lower case
    int whorls = 0;       // its o letters
    std::string heading;  // 指纹代码为：xoxox（斗形纹2个）（本机推算）
    std::string text;     // the reading for that many whorls
};

// Reads a code of 5 to 10 letters x or o (either case). Fails otherwise with
// "指纹代码出错，请输入5到10个x或o的字母".
Result<FingerprintReading> readFingerprint(std::string_view code);

}  // namespace nwb
