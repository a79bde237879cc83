// Select replies of the remote data service: a first piece that is no value, then one piece per
// row, each after the separator "々☆" (GBK).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nwb::remote {

// "々☆" in GBK (A1 A9 A1 EE).
const std::string& replySeparator();

// The reply split at every `separator`, the first piece included; an empty text gives one empty
// piece.
std::vector<std::string> replyPieces(std::string_view reply, std::string_view separator);

// The row values of a reply: every piece after the first, except an empty last piece (a reply
// that ends with the separator). A reply without a separator has none.
std::vector<std::string> replyValues(std::string_view reply, std::string_view separator);

// A reply as the service writes it: `first`, then the separator and each value.
std::string makeReply(std::string_view first, const std::vector<std::string>& values);

}  // namespace nwb::remote
