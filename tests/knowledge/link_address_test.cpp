#include "knowledge/link_address.h"

#include <gtest/gtest.h>

namespace nwb {
namespace {

TEST(LinkAddress, OnlyWebAndMailAddressesAreAllowed) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/home", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"tencent://message/?uin=1", false},
        {"example.org", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"mailto:", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    for (const auto& [address, allowed] : cases) EXPECT_EQ(isAllowedLinkAddress(address), allowed) << address;
}

TEST(LinkAddress, PercentEncodingKeepsAValueFromAddingParameters) {
    EXPECT_EQ(percentEncode("10001"), "10001");
    EXPECT_EQ(percentEncode("1&menu=no#x"), "1%26menu%3Dno%23x");
    EXPECT_EQ(percentEncode("a b/\xE7\x8E\x8B"), "a%20b%2F%E7%8E%8B");
}

}  // namespace
}  // namespace nwb
