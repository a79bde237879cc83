#include "evaluation/sancai.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

using test::gbk;

TEST(Sancai, LookupTurnsStoredLineBreaksIntoCrLf) {
    SancaiTable table({SancaiRow{gbk("木火土"), gbk("天人地"), gbk("吉"), "a<BR>b<br />c"},
                       SancaiRow{gbk("木火土"), "second", "", ""}});
    SancaiEntry entry = table.lookup(gbk("木"), gbk("火"), gbk("土"));
    EXPECT_EQ(entry.lead, gbk("天人地"));
    EXPECT_EQ(entry.verdict, gbk("吉"));
    EXPECT_EQ(entry.explanation, "a\r\nb\r\nc");
    EXPECT_EQ(table.verdictOf(Element::Wood, Element::Fire, Element::Earth), SancaiVerdict::Good);
}

TEST(Sancai, MissingRowsAndEmptyElementsFindNothing) {
    SancaiTable table({SancaiRow{gbk("木火土"), "", gbk("凶"), ""}});
    EXPECT_EQ(table.lookup(gbk("土"), gbk("火"), gbk("木")).verdict, "");
    EXPECT_EQ(table.lookup("", gbk("火"), gbk("土")).verdict, "");
    EXPECT_EQ(table.verdictOf(Element::None, Element::Fire, Element::Earth), SancaiVerdict::None);
}

}  // namespace
}  // namespace nwb
