#include "remote/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <thread>

#include "knowledge/gbk_codec.h"
#include "tests/remote/raw_http_server.h"

namespace nwb::remote {
namespace {

using namespace std::chrono_literals;

// The reply's body, or a text naming the failure, so that a comparison shows why it failed.
std::string bodyOf(const Result<std::string>& reply) {
    return reply ? reply.value() : "failed: " + reply.error();
}

// The header lines of a raw request, in the order they were sent (the request line left out).
std::vector<std::string> headerLines(const std::string& request) {
    std::vector<std::string> lines;
    const std::size_t headEnd = request.find("\r\n\r\n");
    std::size_t pos = request.find("\r\n") + 2;
    while (pos < headEnd) {
        const std::size_t end = request.find("\r\n", pos);
        lines.push_back(request.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

struct ProfileCase {
    PostProfile profile;
    const char* agent;
    const char* accept;
};

class PostHeaders : public testing::TestWithParam<ProfileCase> {};

TEST_P(PostHeaders, AreSentInTheirOrderWithTheBodyAndNothingElse) {
    const ProfileCase& expected = GetParam();
    test::RawHttpServer server(test::httpReply("ok"));
    const std::string address = server.address("/shujuku/namedata.asp?x=1");
    const std::string body = "AC=53A&SQL=1A2A";
    HttpClient client;
    EXPECT_EQ(bodyOf(client.post(expected.profile, address, body)), "ok");

    ASSERT_EQ(server.requests().size(), 1u);
    const std::string request = server.requests().front();
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /shujuku/namedata.asp?x=1 HTTP/1.1");
    const std::vector<std::string> expectedLines = {
        "Host: 127.0.0.1:" + std::to_string(server.port()),
        std::string("User-Agent: ") + expected.agent,
        std::string("Accept: ") + expected.accept,
        "Referer: " + address,
        "Accept-Language: zh-cn",
        "Content-Type: application/x-www-form-urlencoded",
        "Content-Length: " + std::to_string(body.size()),
    };
    EXPECT_EQ(headerLines(request), expectedLines);
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

INSTANTIATE_TEST_SUITE_P(
    BothPosts, PostHeaders,
    testing::Values(
        ProfileCase{PostProfile::Service, "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)",
                    "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
                    "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*"},
        ProfileCase{
            PostProfile::Page,
            "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR "
            "3.0.04506.648; .NET CLR 3.5.21022)",
            "image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
            "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*"}));

TEST(HttpClient, AnEmptyBodyIsPostedWithoutContentHeadersAndTheHostIsLowerCased) {
    test::RawHttpServer server(test::httpReply("ok"));
    HttpClient client;
    EXPECT_EQ(bodyOf(client.fetchPage("127.0.0.1:" + std::to_string(server.port()) + "/Page", "")), "ok");
    ASSERT_EQ(server.requests().size(), 1u);
    const std::string request = server.requests().front();
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /Page HTTP/1.1");  // "http://" put in front
    for (const std::string& line : headerLines(request)) {
        EXPECT_EQ(line.rfind("Content-", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("Expect", 0), std::string::npos) << line;
    }

    test::RawHttpServer second(test::httpReply("ok"));
    EXPECT_EQ(bodyOf(client.servicePost("HTTP://LOCALHOST:" + std::to_string(second.port()) + "/x", "a=1")),
              "ok");
    ASSERT_EQ(second.requests().size(), 1u);
    EXPECT_NE(second.requests().front().find("\r\nHost: localhost:"), std::string::npos);
}

TEST(HttpClient, GoesStraightToTheHostWhateverProxyTheEnvironmentNames) {
    test::RawHttpServer proxy(test::httpReply("from the proxy"));
    test::RawHttpServer site(test::httpReply("direct"));
    ::setenv("http_proxy", proxy.address().c_str(), 1);
    ::setenv("HTTP_PROXY", proxy.address().c_str(), 1);
    HttpClient client;
    const std::string reply = bodyOf(client.fetchPage(site.address("/"), "a=1"));
    ::unsetenv("http_proxy");
    ::unsetenv("HTTP_PROXY");
    EXPECT_EQ(reply, "direct");
    EXPECT_TRUE(proxy.requests().empty());
}

// The outside sites speak GBK: a page's form text goes out in GBK and the page comes back as
// UTF-8, unless its reply declares UTF-8. The service's posts carry bytes as they are.
TEST(HttpClient, APagePostSpeaksGbkToTheSiteAndUtf8ToTheCaller) {
    const std::string gbkPage = utf8ToGbk("<b>王明</b>").value();
    test::RawHttpServer gbkSite(test::httpReply(gbkPage));
    HttpClient client;
    EXPECT_EQ(bodyOf(client.post(PostProfile::Page, gbkSite.address("/"), "name=王明&x=1")), "<b>王明</b>");
    const std::string request = gbkSite.requests().front();
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "name=\xCD\xF5\xC3\xF7&x=1");
    EXPECT_EQ(bodyOf(client.servicePost(gbkSite.address("/"), "a=1")), gbkPage);

    test::RawHttpServer utf8Site(
        test::httpReply("<b>王𬌗</b>", "200 OK", "Content-Type: text/html; Charset=\"UTF-8\"\r\n"));
    EXPECT_EQ(bodyOf(client.fetchPage(utf8Site.address("/"), "")), "<b>王𬌗</b>");

    // A character the site could not read is never sent as "?": the post fails, naming it.
    const auto refused = client.post(PostProfile::Page, gbkSite.address("/"), "name=𬌗");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorKind(), ErrorKind::InvalidInput);
    EXPECT_NE(refused.error().find("𬌗"), std::string::npos) << refused.error();
    EXPECT_EQ(gbkSite.requests().size(), 2u);  // nothing more was sent
}

// A site with an error page, redirects and a cookie, served by cpp-httplib.
class Site {
public:
    Site() {
        m_server.Post("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("<h1>not here</h1>", "text/html");
        });
        m_server.Post("/moved", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/target", 302);
        });
        m_server.Post("/kept", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/target", 307);
        });
        m_server.Post("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "file:///etc/passwd");
        });
        m_server.Post("/refusal", [](const httplib::Request&, httplib::Response& response) {
            response.status = 400;
            response.set_content("refused: no field AC", "text/plain");
        });
        m_server.Post("/to-https", [](const httplib::Request&, httplib::Response& response) {
            response.status = 302;
            response.set_header("Location", "https://127.0.0.1:1/secure");
            response.set_content("moved to https", "text/plain");
        });
        const auto target = [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.method + " " + request.body, "text/plain");
        };
        m_server.Get("/target", target);
        m_server.Post("/target", target);
        m_server.Post("/set", [](const httplib::Request&, httplib::Response& response) {
            response.set_header("Set-Cookie", "visit=42; Path=/");
            response.set_content("set", "text/plain");
        });
        m_server.Post("/check", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Cookie"), "text/plain");
        });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~Site() {
        m_server.stop();
        m_thread.join();
    }
    std::string address(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(m_port) + path;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// An outside page's error reply is its answer; the service's posts take only a 200 reply and never
// follow a redirect off http and https.
TEST(HttpClient, AServiceTakesOnlyA200ReplyWhileAPageTakesAnyReply) {
    Site site;
    HttpClient client;
    EXPECT_EQ(bodyOf(client.fetchPage(site.address("/missing"), "a=1")), "<h1>not here</h1>");
    const struct {
        std::string path;
        std::string error;
    } refused[] = {
        {"/missing", "HTTP status 404"},
        {"/to-file", "not http or https: file:///etc/passwd"},
        {"/refusal", "HTTP status 400: refused: no field AC"},
    };
    for (const auto& c : refused) {
        const auto reply = client.servicePost(site.address(c.path), "a=1");
        ASSERT_FALSE(reply.ok()) << c.path;
        EXPECT_EQ(reply.errorKind(), ErrorKind::BadReply) << c.path;
        EXPECT_NE(reply.error().find(c.error), std::string::npos) << c.path << ": " << reply.error();
    }
}

// A reply larger than the limit is a failure, not a body held in memory.
TEST(HttpClient, AReplyOverTheLimitIsAFailure) {
    test::RawHttpServer huge(test::httpReply(std::string(kMaxReplyBytes + 1, 'x')));
    HttpClient client;
    for (PostProfile profile : {PostProfile::Service, PostProfile::Page}) {
        const auto reply = client.post(profile, huge.address("/"), "a=1");
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.errorKind(), ErrorKind::BadReply);
        EXPECT_NE(reply.error().find("larger than"), std::string::npos) << reply.error();
    }
    test::RawHttpServer largest(test::httpReply(std::string(kMaxReplyBytes, 'x')));
    EXPECT_EQ(bodyOf(client.servicePost(largest.address("/"), "a=1")).size(), kMaxReplyBytes);
}

TEST(HttpClient, RedirectsAreFollowedButAPageIsNotMovedFromPlainToHttps) {
    Site site;
    HttpClient client;
    EXPECT_EQ(bodyOf(client.servicePost(site.address("/moved"), "a=1")), "GET ");   // 302 goes on with a GET
    EXPECT_EQ(bodyOf(client.fetchPage(site.address("/kept"), "a=1")), "POST a=1");  // 307 repeats the post
    EXPECT_EQ(bodyOf(client.fetchPage(site.address("/to-https"), "a=1")), "moved to https");
}

TEST(HttpClient, ACookieSetByOneReplyIsSentBackByLaterPostsOfTheProcess) {
    Site site;
    HttpClient first;
    // On a host name of its own, so that the cookie stays out of the other tests' requests.
    EXPECT_EQ(bodyOf(first.fetchPage(site.address("/set", "localhost"), "a=1")), "set");
    HttpClient second;
    EXPECT_EQ(bodyOf(second.servicePost(site.address("/check", "localhost"), "a=1")), "visit=42");
    EXPECT_EQ(bodyOf(second.servicePost(site.address("/check"), "a=1")), "");  // another site: no cookie
}

TEST(HttpClient, AnUnreachableHostOrABadAddressIsAFailureOfItsKind) {
    HttpClient client;
    const struct {
        Result<std::string> reply;
        ErrorKind kind;
    } cases[] = {
        {client.servicePost("http://127.0.0.1:1/shujuku/namedata.asp", "AC=1A"), ErrorKind::Network},
        {client.fetchPage("http://127.0.0.1:1/", "a=1"), ErrorKind::Network},
        {client.fetchPage("  ", "a=1"), ErrorKind::InvalidInput},
        {client.servicePost("file:///etc/passwd", ""), ErrorKind::InvalidInput},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.reply.ok());
        EXPECT_EQ(c.reply.errorKind(), c.kind) << c.reply.error();
        EXPECT_FALSE(c.reply.error().empty());
    }
}

TEST(HttpClient, TimeOutsEndTheWaitAndALateReplyIsNeverUsed) {
    HttpClient client(blockingPump(), HttpTimeouts{150ms, 150ms});
    {
        test::RawHttpServer silent(test::httpReply("never"), -1ms);
        EXPECT_EQ(client.servicePost(silent.address("/"), "a=1").errorKind(), ErrorKind::TimedOut);
        EXPECT_EQ(client.fetchPage(silent.address("/"), "a=1").errorKind(), ErrorKind::TimedOut);
    }

    test::RawHttpServer late(test::httpReply("late"), 600ms);
    EXPECT_EQ(client.post(PostProfile::Service, late.address("/"), "a=1").errorKind(), ErrorKind::TimedOut);
    // The late reply arrives meanwhile; the next post gets only its own.
    test::RawHttpServer prompt(test::httpReply("prompt"));
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(bodyOf(client.servicePost(prompt.address("/"), "a=1")), "prompt");
}

}  // namespace
}  // namespace nwb::remote
