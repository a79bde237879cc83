// The built-in name analysis: the program's own score of a full name with its five grids, their
// luck classes and the three-talent verdict, as text.
//
// Threads: safe from any thread at once, as long as the SancaiTable is not changed meanwhile.
#pragma once

#include <string>
#include <string_view>

#include "evaluation/sancai.h"
#include "knowledge/result.h"

namespace nwb {

// The analysis of surname + given name (UTF-8), lines ended by CR LF, beginning
// "姓名：王小明（本机推算）" and ending with "总评数理得分：" + score + "分". Fails when the full name is
// not two to four Chinese characters.
Result<std::string> analyseName(std::string_view surname, std::string_view givenName,
                                const SancaiTable& sancai);

}  // namespace nwb
