// GBK forms of the calendar's names, for the core's GBK texts.
#pragma once

#include <array>
#include <string>

namespace nwb {

struct GbkNames {
    std::array<std::string, 60> pillars;  // by SixtyCycle index: 甲子 .. 癸亥
    std::array<std::string, 60> nayin;    // by SixtyCycle index
    std::array<std::string, 12> animals;  // 鼠 .. 猪
};

// Converted once from the UTF-8 tables on first use (thread-safe), then shared read-only.
const GbkNames& gbkNames();

}  // namespace nwb
