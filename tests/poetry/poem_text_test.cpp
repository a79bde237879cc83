// The texts of the poetry page.
#include <gtest/gtest.h>

#include "poetry/poem_text.h"

namespace nwb {
namespace {

TEST(PoemText, DynastyCaptionsAndButtons) {
    EXPECT_EQ(dynastyCaption(1), "1.先秦");
    EXPECT_EQ(dynastyCaption(6), "6.唐");
    EXPECT_EQ(dynastyCaption(14), "14.不详");
    EXPECT_EQ(dynastyButtonName(13), "超级按钮_现当代");
    EXPECT_EQ(dynastyCaption(0), "");
    EXPECT_EQ(dynastyButtonName(15), "");
}

TEST(PoemText, PoemBoxLines) {
    EXPECT_EQ(poemBoxText("一行<br>二行<br>", ""), "一行\r\n二行\r\n");
    EXPECT_EQ(poemBoxText("一行<br>二行", ""), "一行\r\n二行\r\n");
    EXPECT_EQ(poemBoxText("一行<BR>二行", ""), "一行<BR>二行\r\n");  // the break is case-sensitive
    EXPECT_EQ(poemBoxText("<br>二行", ""), "\r\n二行\r\n");          // only the last empty piece goes
    EXPECT_EQ(poemBoxText("", ""), "");
}

TEST(PoemText, PageTrailerIsRemovedEverywhere) {
    const std::string trailer = "\n<a href=\"http://dict.example/\"><font color=\"#000000\">免费</font></a>";
    EXPECT_EQ(poemBoxText("一行" + trailer + "<br>二行" + trailer, trailer), "一行\r\n二行\r\n");
    EXPECT_EQ(poemBoxText("一行<br>", "不在"), "一行\r\n");
}

TEST(PoemText, QuotesDoubled) {
    EXPECT_EQ(doubleQuotes("a'b''c"), "a''b''''c");
    EXPECT_EQ(doubleQuotes("无题"), "无题");
}

TEST(PoemText, SearchAddressKeepsTheNameInsideItsKey) {
    const std::string keys = "&rsv_spt=1&issp=1&rsv_bp=0&ie=utf-8&tn=baiduhome_pg&inputT=5296";
    EXPECT_EQ(nameSearchAddress("", "王明"), "https://www.baidu.com/s?wd=%E7%8E%8B%E6%98%8E" + keys);
    EXPECT_EQ(nameSearchAddress("http://search.example/s?from=nwb", "a&b=c#d"),
              "http://search.example/s?from=nwb&wd=a%26b%3Dc%23d" + keys);
}

}  // namespace
}  // namespace nwb
