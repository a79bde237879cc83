#include "server/reference_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "knowledge/gbk_codec.h"
#include "remote/remote_service.h"
#include "tests/remote/library_fixture.h"
#include "tests/remote/raw_http_server.h"
#include "tests/test_support.h"

namespace nwb::server {
namespace {

// A request field as the program sends it: the GBK form of the text, scrambled.
std::string scrambled(const std::string& plain, const remote::ScramblerKey& key) {
    return remote::scrambleUtf8Text(plain, key).value();
}

class AnswerRequest : public testing::Test {
protected:
    void SetUp() override {
        test::writeLibraryFixture(m_folder.path() / "library.db");
        m_library = LibraryAnswerer::open(m_folder.path() / "library.db").value();
    }
    ServiceReply answer(const std::string& body) {
        return answerRequest(body, m_key, *m_library, [] { return std::string("2013年1月5日 9:05:00"); });
    }
    std::string field(const std::string& plain) { return scrambled(plain, m_key); }

    test::TemporaryFolder m_folder;
    std::unique_ptr<LibraryAnswerer> m_library;
    remote::ScramblerKey m_key = remote::parseScramblerKey(remote::kBuiltInScramblerKey).value();
};

TEST_F(AnswerRequest, AnswersTheTimeAndStampedSelects) {
    // The replies are GBK on the wire.
    EXPECT_EQ(answer("AC=" + field("3")).body, utf8ToGbk("2013年1月5日 9:05:00").value());
    const ServiceReply reply =
        answer("AC=" + field("2") + "&SQL=" + field("9:5:0☆々☆select zuo from zuo where  n_id=7"));
    EXPECT_FALSE(reply.refused);
    EXPECT_EQ(reply.body, utf8ToGbk("1々☆苏轼").value());
    const ServiceReply titled = answer(
        "AC=" + field("2") + "&SQL=" + field("9:5:0☆々☆select title from poem where title like '%水调%'"));
    EXPECT_EQ(titled.body, utf8ToGbk("1々☆it's 水调歌头").value());
}

TEST_F(AnswerRequest, RefusesMalformedRequests) {
    const std::string select = "select zuo from zuo";
    const std::string bodies[] = {
        "",
        "SQL=" + field("9:5:0☆々☆" + select),
        "AC=" + field("4"),
        "AC=53",                                       // no closing A
        "AC=" + field("2"),                            // no SQL
        "AC=" + field("2") + "&SQL=" + field(select),  // no stamp
        "AC=" + field("2") + "&SQL=" + field("9:5☆々☆" + select),
        "AC=" + field("2") + "&SQL=" + field("a:b:c☆々☆" + select),
        "AC=" + field("2") + "&SQL=" + field("9:5:0☆々☆select zuo from zuo; drop table zuo"),
        "AC=" + field("2") + "&SQL=" + field("9:5:0☆々☆select name from sqlite_master"),
        "AC=" + field("2") + "&SQL=1x2A",
    };
    for (const std::string& body : bodies) {
        const ServiceReply reply = answer(body);
        EXPECT_TRUE(reply.refused) << body;
        EXPECT_EQ(reply.body.find(utf8ToGbk(remote::replySeparator()).value()), std::string::npos) << body;
    }
}

TEST(ReferenceServer, RefusesAMissingLibraryABadKeyAndABusyPort) {
    test::TemporaryFolder folder;
    ServerOptions options;
    options.library = folder.path() / "missing.db";
    EXPECT_FALSE(ReferenceServer::start(options).ok());
    test::writeLibraryFixture(folder.path() / "library.db");
    options.library = folder.path() / "library.db";
    options.scramblerKey = "1,2,3";
    EXPECT_FALSE(ReferenceServer::start(options).ok());
    options.scramblerKey.clear();
    auto first = ReferenceServer::start(options);
    ASSERT_TRUE(first.ok()) << first.error();
    options.port = first.value()->port();
    EXPECT_FALSE(ReferenceServer::start(options).ok());
}

// The reference service on 127.0.0.1, and a plain HTTP client for it.
class ServedLibrary : public testing::Test {
protected:
    void SetUp() override {
        test::writeLibraryFixture(m_folder.path() / "library.db");
        ServerOptions options;
        options.library = m_folder.path() / "library.db";
        auto started = ReferenceServer::start(options);
        ASSERT_TRUE(started.ok()) << started.error();
        m_server = std::move(started).value();
    }
    std::string path() const {
        return std::string(remote::RemoteService::kFolder) + std::string(remote::RemoteService::kScriptName);
    }
    std::string field(const std::string& plain) const { return scrambled(plain, m_key); }

    test::TemporaryFolder m_folder;
    std::unique_ptr<ReferenceServer> m_server;
    remote::ScramblerKey m_key = remote::parseScramblerKey(remote::kBuiltInScramblerKey).value();
};

// A refusal is plain text that repeats no markup of the request.
TEST_F(ServedLibrary, RefusalsArePlainTextQuotingNoMarkup) {
    httplib::Client client("127.0.0.1", m_server->port());
    for (const std::string& body : {"AC=" + field("2") + "&SQL=<script>alert(1)</script>",
                                    std::string("AC=<img src=x onerror=alert(1)>"), std::string("nothing")}) {
        auto reply = client.Post(path(), body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(reply) << body;
        EXPECT_EQ(reply->status, 400) << body;
        EXPECT_EQ(reply->get_header_value("Content-Type").rfind("text/plain", 0), 0u) << body;
        EXPECT_EQ(reply->body.find_first_of("<>"), std::string::npos) << reply->body;
        EXPECT_EQ(reply->body.rfind("refused: ", 0), 0u) << reply->body;
    }
}

// One limit for every body: the longest statement the program sends fits, a larger body of any
// kind is refused, and only the latest statements are kept.
TEST_F(ServedLibrary, BodiesAreBoundedAndALongStatementFits) {
    remote::HttpClient http;
    remote::RemoteService service(http);
    ASSERT_TRUE(service.connectService(m_server->baseAddress(), "namedata.asp", nullptr));
    std::string longTitle;
    for (int i = 0; i < 1200; ++i) longTitle += "月";
    auto rows = service.remoteRows("poem", "title", " title like '%" + longTitle + "%'");
    ASSERT_TRUE(rows.ok()) << rows.error();
    EXPECT_TRUE(rows.value().empty());
    std::string tooLong;
    for (int i = 0; i < 7; ++i) tooLong += longTitle;  // more characters than any statement of the program
    EXPECT_FALSE(service.remoteRows("poem", "title", " title like '%" + tooLong + "%'").ok());

    httplib::Client client("127.0.0.1", m_server->port());
    const std::string oversized(remote::RemoteService::kMaxRequestBodyBytes + 1, 'A');
    for (const char* type : {"application/x-www-form-urlencoded", "text/plain", "application/octet-stream"}) {
        auto reply = client.Post(path(), oversized, type);
        ASSERT_TRUE(reply) << type;
        EXPECT_EQ(reply->status, 413) << type;
    }
    for (int i = 0; i < 150; ++i) (void)service.remoteRows("zuo", "zuo", " n_id=" + std::to_string(i));
    const std::vector<std::string> kept = m_server->selectsReceived();
    EXPECT_LT(kept.size(), 150u);
    EXPECT_TRUE(kept.back().ends_with("select zuo from zuo where  n_id=149"));
}

// Slow senders that dribble their request a byte at a time hold a worker each, but leave enough
// workers for everyone else.
TEST_F(ServedLibrary, SlowSendersDoNotStarveOtherClients) {
    std::vector<int> slow;
    for (int i = 0; i < 16; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<std::uint16_t>(m_server->port()));
        ASSERT_EQ(::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        slow.push_back(socket);
    }
    std::atomic<bool> stop{false};
    std::thread dribble([&] {
        while (!stop) {
            for (int socket : slow) ::send(socket, "P", 1, MSG_NOSIGNAL);
            for (int i = 0; i < 10 && !stop; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    remote::HttpClient http(remote::blockingPump(), remote::HttpTimeouts{std::chrono::seconds(4), {}});
    remote::RemoteService service(http);
    const Status answered = service.connectService(m_server->baseAddress(), "namedata.asp", nullptr);
    stop = true;
    dribble.join();
    for (int socket : slow) ::close(socket);
    EXPECT_TRUE(answered.ok()) << answered.error();
}

}  // namespace
}  // namespace nwb::server
