// The JSON that nwb prints with --json.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "knowledge/number_text.h"

namespace nwb::cli {

// Objects keep their fields in the order written (pillars before counts, 金 before 木).
using Json = nlohmann::ordered_json;

// `value` on one line. Text that is not UTF-8 shows as U+FFFD instead of stopping the output.
inline std::string jsonLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A whole number written in digits ("86", " 88" from a score tag) as a JSON number; any other text
// (empty, signed, a fraction, words) as the text it is.
inline Json numberOrText(std::string_view text) {
    std::string_view digits = text;
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    if (auto value = readWholeNumber<long long>(digits)) return *value;
    return std::string(text);
}

// Whole numbers joined by `separator` ("7-4-4", "8,11,8,15,5") as an array of JSON numbers; a
// text with any part that is no whole number stays the text it is.
inline Json numberList(std::string_view text, char separator) {
    Json list = Json::array();
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        const auto value = readWholeNumber<long long>(text.substr(start, end - start));
        if (!value) return std::string(text);
        list.push_back(*value);
        start = end + 1;
    }
    return list;
}

}  // namespace nwb::cli
