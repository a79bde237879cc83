// The sexagenary cycle: heavenly stems, earthly branches and their sixty pairs, as small value types.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "knowledge/element.h"

namespace nwb {

// Wraps any integer into 0..n-1.
constexpr int wrapIndex(int value, int n) { return ((value % n) + n) % n; }

// One of the ten heavenly stems 甲 .. 癸 (index 0..9).
class HeavenStem {
public:
    static constexpr std::array<std::string_view, 10> kNames = {"甲", "乙", "丙", "丁", "戊",
                                                                "己", "庚", "辛", "壬", "癸"};
    // Any integer; wraps around the ten stems.
    static constexpr HeavenStem fromIndex(int index) { return HeavenStem(wrapIndex(index, 10)); }

    constexpr int index() const { return m_index; }
    constexpr std::string_view name() const { return kNames[m_index]; }
    constexpr HeavenStem next(int steps) const { return fromIndex(m_index + steps); }
    // Standard assignment: 甲乙 木, 丙丁 火, 戊己 土, 庚辛 金, 壬癸 水.
    constexpr Element element() const {
        constexpr Element kByPair[5] = {Element::Wood, Element::Fire, Element::Earth, Element::Metal,
                                        Element::Water};
        return kByPair[m_index / 2];
    }
    friend constexpr bool operator==(HeavenStem, HeavenStem) = default;

private:
    constexpr explicit HeavenStem(int index) : m_index(index) {}
    int m_index;
};

// One of the twelve earthly branches 子 .. 亥 (index 0..11).
class EarthBranch {
public:
    static constexpr std::array<std::string_view, 12> kNames = {"子", "丑", "寅", "卯", "辰", "巳",
                                                                "午", "未", "申", "酉", "戌", "亥"};
    static constexpr EarthBranch fromIndex(int index) { return EarthBranch(wrapIndex(index, 12)); }

    constexpr int index() const { return m_index; }
    constexpr std::string_view name() const { return kNames[m_index]; }
    constexpr EarthBranch next(int steps) const { return fromIndex(m_index + steps); }
    // Standard assignment: 寅卯 木, 巳午 火, 辰戌丑未 土, 申酉 金, 亥子 水.
    constexpr Element element() const {
        using E = Element;
        constexpr E kElements[12] = {E::Water, E::Earth, E::Wood,  E::Wood,  E::Earth, E::Fire,
                                     E::Fire,  E::Earth, E::Metal, E::Metal, E::Earth, E::Water};
        return kElements[m_index];
    }
    friend constexpr bool operator==(EarthBranch, EarthBranch) = default;

private:
    constexpr explicit EarthBranch(int index) : m_index(index) {}
    int m_index;
};

// One of the sixty stem-branch pairs 甲子 .. 癸亥. index() runs 0..59; number() is the
// traditional count 1..60 (1 甲子, 60 癸亥).
class SixtyCycle {
public:
    static constexpr SixtyCycle fromIndex(int index) { return SixtyCycle(wrapIndex(index, 60)); }
    // The pair of a stem and a branch. They must have the same parity (甲 goes with 子, never
    // with 丑); for a pair of different parity the result is the stem's pair with 子 or 丑.
    static constexpr SixtyCycle fromStemBranch(HeavenStem stem, EarthBranch branch) {
        // index ≡ stem (mod 10) and ≡ branch (mod 12): the six candidates differ by ten.
        for (int index = stem.index(); index < 60; index += 10) {
            if (index % 12 == branch.index()) return SixtyCycle(index);
        }
        return SixtyCycle(stem.index());
    }

    constexpr int index() const { return m_index; }
    constexpr int number() const { return m_index + 1; }
    // The pair's name in UTF-8, e.g. "甲子".
    constexpr std::string_view name() const { return {kNames[m_index].data(), kNameBytes}; }
    constexpr HeavenStem stem() const { return HeavenStem::fromIndex(m_index); }
    constexpr EarthBranch branch() const { return EarthBranch::fromIndex(m_index); }
    constexpr SixtyCycle next(int steps) const { return fromIndex(m_index + steps); }
    friend constexpr bool operator==(SixtyCycle, SixtyCycle) = default;

private:
    static constexpr std::size_t kNameBytes = 6;  // two three-byte UTF-8 characters

    // Stem name followed by branch name, for all sixty pairs, built at compile time.
    static constexpr std::array<std::array<char, kNameBytes>, 60> kNames = [] {
        std::array<std::array<char, kNameBytes>, 60> names{};
        for (int i = 0; i < 60; ++i) {
            const std::string_view stem = HeavenStem::kNames[i % 10];
            const std::string_view branch = EarthBranch::kNames[i % 12];
            for (std::size_t k = 0; k < 3; ++k) {
                names[i][k] = stem[k];
                names[i][3 + k] = branch[k];
            }
        }
        return names;
    }();

    constexpr explicit SixtyCycle(int index) : m_index(index) {}
    int m_index;
};

}  // namespace nwb
