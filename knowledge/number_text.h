// Reading numbers out of text: the one reader the program uses for typed fields, data files and
// command-line values.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>

namespace nwb {

// A whole number written in ASCII digits only: no sign, blank, point or exponent; leading zeros
// are fine. Independent of the locale. Nothing when the text is empty, holds anything else, or the
// value does not fit in T.
template <std::integral T>
std::optional<T> readWholeNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace nwb
