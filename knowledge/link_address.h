// Addresses the program hands to the desktop's default handler (browser, mail program): only web
// and mail addresses, whatever a settings file or the environment says.
#pragma once

#include <string>
#include <string_view>

namespace nwb {

// True for an http:// or https:// address with a host, or a mailto: address with a recipient
// (scheme in any case), without blanks or control characters. Anything else (file:, javascript:,
// data:, a bare host) is refused.
bool isAllowedLinkAddress(std::string_view address);

// `value` with every byte except ASCII letters, digits and "-._~" written as %XX, for putting a
// value into an address without letting it add parameters of its own.
std::string percentEncode(std::string_view value);

}  // namespace nwb
