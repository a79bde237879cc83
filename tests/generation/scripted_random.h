// A random source that answers a fixed list of numbers, so a test knows every draw.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "generation/random_source.h"

namespace nwb::test {

class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> numbers = {}) : m_numbers(numbers.begin(), numbers.end()) {}

    void push(int number) { m_numbers.push_back(number); }
    bool exhausted() const { return m_numbers.empty(); }
    const std::vector<int>& bounds() const { return m_bounds; }  // the n of every draw asked for

    int uniform(int n) override {
        m_bounds.push_back(n);
        if (m_numbers.empty()) {
            ADD_FAILURE() << "more draws than scripted";
            return 1;
        }
        int number = m_numbers.front();
        m_numbers.pop_front();
        EXPECT_GE(number, 1);
        EXPECT_LE(number, n) << "scripted number outside 1.." << n;
        return number;
    }

private:
    std::deque<int> m_numbers;
    std::vector<int> m_bounds;
};

}  // namespace nwb::test
