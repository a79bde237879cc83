// The twelve zodiac animals in the order of the earthly branches.
#pragma once

#include <array>
#include <string_view>

namespace nwb {

// 鼠 for 子, 牛 for 丑, ... 猪 for 亥.
constexpr std::array<std::string_view, 12> kZodiacAnimals = {"鼠", "牛", "虎", "兔", "龙", "蛇",
                                                             "马", "羊", "猴", "鸡", "狗", "猪"};

}  // namespace nwb
