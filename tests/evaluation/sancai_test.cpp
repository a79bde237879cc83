#include "evaluation/sancai.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

namespace nwb {
namespace {

TEST(Sancai, LookupTurnsStoredLineBreaksIntoCrLf) {
    SancaiTable table(
        {SancaiRow{"木火土", "天人地", "吉", "a<BR>b<br />c"}, SancaiRow{"木火土", "second", "", ""}});
    SancaiEntry entry = table.lookup("木", "火", "土");
    EXPECT_EQ(entry.lead, "天人地");
    EXPECT_EQ(entry.verdict, "吉");
    EXPECT_EQ(entry.explanation, "a\r\nb\r\nc");
    EXPECT_EQ(table.verdictOf(Element::Wood, Element::Fire, Element::Earth), SancaiVerdict::Good);
}

TEST(Sancai, MissingRowsAndEmptyElementsFindNothing) {
    SancaiTable table({SancaiRow{"木火土", "", "凶", ""}});
    EXPECT_EQ(table.lookup("土", "火", "木").verdict, "");
    EXPECT_EQ(table.lookup("", "火", "土").verdict, "");
    EXPECT_EQ(table.verdictOf(Element::None, Element::Fire, Element::Earth), SancaiVerdict::None);
}

}  // namespace
}  // namespace nwb
