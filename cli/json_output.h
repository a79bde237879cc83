// The JSON that nwb prints with --json.
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace nwb::cli {

// Objects keep their fields in the order written (pillars before counts, 金 before 木).
using Json = nlohmann::ordered_json;

// `value` on one line. Text that is not UTF-8 shows as U+FFFD instead of stopping the output.
inline std::string jsonLine(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nwb::cli
