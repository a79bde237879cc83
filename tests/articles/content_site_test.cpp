// The content site's pages: fetched from a small server on 127.0.0.1 and made inert.
#include <gtest/gtest.h>

#include "articles/content_site.h"
#include "knowledge/gbk_codec.h"
#include "tests/remote/raw_http_server.h"

namespace nwb {
namespace {

using test::httpReply;
using test::RawHttpServer;

// The request line of a recorded request.
std::string requestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }

TEST(ContentSite, PagesLoseEverythingThatCouldRun) {
    struct Case {
        std::string html, inert;
    };
    for (const Case& c :
         std::vector<Case>{{"<p>a</p><SCRIPT type=x>alert(1)</Script><p>b</p>", "<p>a</p><p>b</p>"},
                           {"<style>p{}</style><b>x</b><iframe src=y></iframe>", "<b>x</b>"},
                           {"<embed src=a.swf>tail<object data=o>inner</object>", "tail"},
                           {"<scripts>kept</scripts><stylish>", "<scripts>kept</scripts><stylish>"},
                           {"before<script>never closed", "before"},
                           {"<noscript>n</noscript><frame src=f>end", "end"}}) {
        EXPECT_EQ(inertHtml(c.html), c.inert) << c.html;
    }
}

TEST(ContentSite, APageArrivesAsInertUtf8) {
    RawHttpServer server(httpReply(utf8ToGbkLossy("<p>百家姓</p><script>x()</script>")));
    const ContentSite site("127.0.0.1:" + std::to_string(server.port()), remote::HttpClient());
    ASSERT_TRUE(site.configured());
    const std::string address = site.address(contentSitePath(ReferencePage::HundredSurnames));
    const auto page = site.page(address);
    ASSERT_TRUE(page) << page.error();
    EXPECT_EQ(page.value(), "<p>百家姓</p>");
    EXPECT_EQ(requestLine(server.requests().at(0)), "POST /P20090828/gzzs/bjx.htm HTTP/1.1");
    EXPECT_FALSE(ContentSite("", remote::HttpClient()).configured());
}

}  // namespace
}  // namespace nwb
