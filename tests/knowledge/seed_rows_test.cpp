#include "knowledge/seed_rows.h"

#include <gtest/gtest.h>

namespace nwb {
namespace {

TEST(SeedRows, RowsAfterTheHeaderSplitAtTabs) {
    auto rows = parseSeedRows("num\ttitle\r\n1\tone\n\n2\t\n", 2);
    ASSERT_TRUE(rows.ok()) << rows.error();
    ASSERT_EQ(rows.value().size(), 2u);
    EXPECT_EQ(rows.value()[0], (SeedRow{"1", "one"}));
    EXPECT_EQ(rows.value()[1], (SeedRow{"2", ""}));
}

TEST(SeedRows, AMalformedRowIsAnErrorNamingItsLine) {
    auto rows = parseSeedRows("num\ttitle\n1\tone\n2\ttwo\textra\n", 2);
    ASSERT_FALSE(rows.ok());
    EXPECT_EQ(rows.error(), "line 3 has 3 fields instead of 2");
}

}  // namespace
}  // namespace nwb
