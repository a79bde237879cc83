// Nayin (纳音): the sound-element name shared by each pair of neighbouring sexagenary pairs.
#pragma once

#include <array>
#include <string_view>

#include "birthchart/sixty_cycle.h"

namespace nwb {

// The thirty nayin names in cycle order, one per pair (甲子 乙丑, 丙寅 丁卯, ...), from the
// traditional sixty-pair nayin table. The program keeps its own established wording of four of
// them: 城墙土 (not 城头土), 金泊金 (not 金箔金), 佛灯火 (not 覆灯火), 桑松木 (not 桑柘木).
constexpr std::array<std::string_view, 30> kNayinNames = {
    "海中金", "炉中火", "大林木", "路边土", "剑锋金", "山头火", "涧下水", "城墙土", "白蜡金", "杨柳木",
    "泉中水", "屋上土", "霹雳火", "松柏木", "长流水", "沙中金", "山下火", "平地木", "壁上土", "金泊金",
    "佛灯火", "天河水", "大驿土", "钗钏金", "桑松木", "大溪水", "沙中土", "天上火", "石榴木", "大海水"};

// The nayin name (UTF-8) of a sexagenary pair.
constexpr std::string_view nayinName(SixtyCycle cycle) { return kNayinNames[cycle.index() / 2]; }

}  // namespace nwb
