#include "remote/remote_service.h"

#include <gtest/gtest.h>

#include "knowledge/deployment_settings.h"
#include "knowledge/gbk_codec.h"
#include "server/reference_server.h"
#include "tests/remote/library_fixture.h"
#include "tests/remote/raw_http_server.h"
#include "tests/test_support.h"

namespace nwb::remote {
namespace {

// The reply, or a text naming the failure, so that a comparison shows why it failed.
std::string textOf(const Result<std::string>& reply) {
    return reply ? reply.value() : "failed: " + reply.error();
}

TEST(Scrambler, WritesOneSignedNumberPerCharacterWithTheKeyInTurn) {
    const ScramblerKey key = parseScramblerKey("07,23,61,88,14,39").value();
    EXPECT_EQ(scrambleText("2", key), std::to_string('2' ^ 7) + "A");
    // 王 is CD F5 in GBK: 0xCDF5 - 65536 = -12811, which stays negative under the key.
    EXPECT_EQ(scrambleText("\xCD\xF5", key), std::to_string(-12811 ^ 7) + "A");
    EXPECT_EQ(scrambleUtf8Text("王", key).value(), std::to_string(-12811 ^ 7) + "A");
    EXPECT_LT(-12811 ^ 7, 0);
    EXPECT_EQ(scrambleText("", key), "");
    // Characters, not bytes, advance through the key; the seventh character uses k0 again.
    EXPECT_EQ(scrambleUtf8Text("王abcdef", key).value(),
              std::to_string(-12811 ^ 7) + "A" + std::to_string('a' ^ 23) + "A" + std::to_string('b' ^ 61) +
                  "A" + std::to_string('c' ^ 88) + "A" + std::to_string('d' ^ 14) + "A" +
                  std::to_string('e' ^ 39) + "A" + std::to_string('f' ^ 7) + "A");
    const std::string mixed = "9:5:0☆々☆select zuo from zuo where  n_id=6";
    EXPECT_EQ(gbkToUtf8(unscrambleText(scrambleUtf8Text(mixed, key).value(), key).value()), mixed);
    // The service could not read a character GBK cannot hold: it is named, never sent as "?".
    auto outside = scrambleUtf8Text("王𬌗", key);
    ASSERT_FALSE(outside.ok());
    EXPECT_NE(outside.error().find("𬌗"), std::string::npos) << outside.error();
}

TEST(Scrambler, ReadsKeysWithLeadingZerosAndRefusesMalformedOnes) {
    EXPECT_EQ(parseScramblerKey("07,00,99,1,10,05").value(), (ScramblerKey{7, 0, 99, 1, 10, 5}));
    EXPECT_TRUE(parseScramblerKey(kBuiltInScramblerKey).ok());
    EXPECT_EQ(kBuiltInScramblerKey.size(), 17u);
    EXPECT_EQ(DeploymentSettings{}.scramblerKey, kBuiltInScramblerKey);  // the setting defaults to it
    for (const char* bad : {"", "1,2,3,4,5", "1,2,3,4,5,6,7", "100,2,3,4,5,6", "a,2,3,4,5,6", "1,2,3,4,5,6,",
                            " 1,2,3,4,5,6", "1;2;3;4;5;6"})
        EXPECT_FALSE(parseScramblerKey(bad).ok()) << bad;
    const ScramblerKey key{};
    for (const char* bad : {"12", "12A3", "A", "05A", "x1A", "70000A", "-40000A"})
        EXPECT_FALSE(unscrambleText(bad, key).ok()) << bad;
}

TEST(RemoteService, BuildsTheFourStatementForms) {
    EXPECT_EQ(RemoteService::buildSelect("sys", "", ""), "select * from sys");
    EXPECT_EQ(RemoteService::buildSelect("zuo", "zuo", " n_id=5"), "select zuo from zuo where  n_id=5");
    EXPECT_EQ(RemoteService::buildSelect("poem", "title", ""), "select title from poem");
    EXPECT_EQ(RemoteService::buildSelect("sys", "", "gongneng='a'"), "select * from sys where gongneng='a'");
}

TEST(ServerClock, StampsWithoutLeadingZerosAndWrapsAtMidnight) {
    HttpClient http;
    RemoteService service(http);
    EXPECT_EQ(service.requestStamp(), "0:0:0☆々☆");  // before any connection: midnight
    service.clock().set(9, 5, 0);
    EXPECT_EQ(service.requestStamp(), "9:5:0☆々☆");
    service.clock().set(23, 59, 59);
    service.clock().tick();
    EXPECT_EQ(service.requestStamp(), "0:0:0☆々☆");
}

TEST(ServerClock, ReadsTheServerTimeOnATwelveOrTwentyFourHourClock) {
    struct Case {
        const char* text;
        int hour, minute, second;
    };
    const Case cases[] = {
        {"2013-1-5 下午 03:04:05", 15, 4, 5},
        {"2013-1-5 上午 03:04:05", 3, 4, 5},
        {"2013/01/05 下午 12:30:00", 12, 30, 0},  // noon stays noon
        {"2013/01/05 上午 12:10:00", 0, 10, 0},   // and the hour after midnight is 0
        {"2013-1-5 23:59:59", 23, 59, 59},
        {"2013年1月5日 9:05", 9, 5, 0},
        {"not a time", 0, 0, 0},
        {"", 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseServerTime(c.text), c.hour * 3600 + c.minute * 60 + c.second) << c.text;
}

TEST(RemoteService, SplitsRepliesAtTheSeparator) {
    struct Case {
        const char* reply;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        {"々☆A", {"A"}},
        {"head々☆A々☆B", {"A", "B"}},
        {"head々☆A々☆々☆B々☆", {"A", "", "B"}},
        {"no separator", {}},
        {"head々☆", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(replyValues(c.reply, replySeparator()), c.values) << c.reply;
    // The first value as remoteValue takes it: a reply without a separator or ending in one gives "".
    EXPECT_EQ(replyPieces("head", replySeparator()).size(), 1u);
    EXPECT_EQ(replyPieces("head々☆", replySeparator())[1], "");
}

// Rows are read by the count in front of them: a reply whose rows do not match it, or that is no
// row list at all, is refused instead of being read as fewer or other rows.
TEST(RemoteService, ReadsRowsByTheirCountAndKeepsASeparatorInsideAValue) {
    const struct {
        const char* reply;
        bool ok;
        std::vector<std::string> values;
    } cases[] = {
        {"2々☆A々☆B", true, {"A", "B"}},
        {"0", true, {}},
        {"1々☆", true, {""}},
        {"2々☆A々☆", true, {"A", ""}},
        {"3々☆A々☆B", false, {}},
        {"1々☆A々☆B", false, {}},
        {"-1", false, {}},
        {"<html>500</html>", false, {}},
        {"", false, {}},
        {"々☆A", false, {}},
    };
    for (const auto& c : cases) {
        auto read = countedReplyValues(c.reply);
        ASSERT_EQ(read.ok(), c.ok) << c.reply;
        if (c.ok) {
            EXPECT_EQ(read.value(), c.values) << c.reply;
        }
    }
    const std::vector<std::string> values = {"李々☆白", "々☆", "杜甫"};
    auto read = countedReplyValues(makeReply("3", values));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), (std::vector<std::string>{"李々 ☆白", "々 ☆", "杜甫"}));
}

TEST(RemoteService, VersionTailIsTheLastThreeCharacters) {
    EXPECT_EQ(versionTail("1.0.1.0"), "1.0");
    EXPECT_EQ(versionTail("1.0"), "1.0");
    EXPECT_EQ(ownVersionTail(), versionTail(ownFileVersion()));
}

// The reference service on 127.0.0.1 with a small library.
class ReferenceServiceTest : public testing::Test {
protected:
    void startServer(const std::string& latestVersion, const std::string& key = "") {
        const auto file = m_folder.path() / ("library" + std::to_string(++m_libraries) + ".db");
        test::writeLibraryFixture(file, true, latestVersion);
        server::ServerOptions options;
        options.library = file;
        options.scramblerKey = key;
        options.timeText = [] { return std::string("2013-1-5 下午 03:04:05"); };
        auto started = server::ReferenceServer::start(options);
        ASSERT_TRUE(started.ok()) << started.error();
        m_server = std::move(started).value();
    }

    class CountingTicker final : public ClockTicker {
    public:
        bool start(std::function<void()> tick) override {
            m_tick = std::move(tick);
            return true;
        }
        std::function<void()> m_tick;
    };

    test::TemporaryFolder m_folder;
    int m_libraries = 0;
    std::unique_ptr<server::ReferenceServer> m_server;
    HttpClient m_http;
};

TEST_F(ReferenceServiceTest, ConnectsSetsTheClockAndRunsSelectsStampedWithIt) {
    startServer(ownVersionTail());
    RemoteService service(m_http);
    CountingTicker ticker;
    std::string base = m_server->baseAddress();
    base.pop_back();  // without its final "/": one is appended
    ASSERT_TRUE(service.connectService(base, "namedata.asp", &ticker));
    EXPECT_EQ(service.requestAddress(), m_server->baseAddress() + "namedata.asp");
    EXPECT_EQ(service.clock().secondsOfDay(), 15 * 3600 + 4 * 60 + 5);
    ticker.m_tick();

    EXPECT_EQ(replyValues(textOf(service.selectReply("zuo", "zuo", " n_id=6")), replySeparator()),
              (std::vector<std::string>{"李白", "杜甫"}));
    EXPECT_EQ(m_server->selectsReceived().back(), "15:4:6☆々☆select zuo from zuo where  n_id=6");
    EXPECT_EQ(textOf(service.remoteValue("poem", "content", " title like '%静夜%'")),
              "床前明月光，疑是地上霜。<br>举头望明月，低头思故乡。<br>");
    EXPECT_EQ(textOf(service.remoteValue("poem", "content", " title like '%nothing%'")), "");
    // A refused statement gets no values: the service's refusal is a reply of the wrong kind.
    const auto refused = service.remoteValue("zuo", "zuo", " n_id=6; drop table zuo");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorKind(), ErrorKind::BadReply);
    EXPECT_EQ(textOf(service.selectReply("zuo", "zuo", "")).substr(0, 1), "3");

    EXPECT_EQ(service.checkForUpdate().state, UpdateState::UpToDate);
    EXPECT_EQ(textOf(service.downloadPage()), "https://example.org/download");
}

TEST_F(ReferenceServiceTest, TheUpdateCheckTellsNewerVersionsFromNoAnswer) {
    startServer("9.9");
    RemoteService service(m_http);
    ASSERT_TRUE(service.connectService(m_server->baseAddress(), "namedata.asp", nullptr));
    const UpdateCheck newer = service.checkForUpdate("1.0");
    EXPECT_EQ(newer.state, UpdateState::NewerExists);
    EXPECT_EQ(newer.latestVersion, "9.9");

    m_server.reset();
    startServer("");  // the service has no version row
    RemoteService noRow(m_http);
    ASSERT_TRUE(noRow.connectService(m_server->baseAddress(), "namedata.asp", nullptr));
    EXPECT_EQ(noRow.checkForUpdate("1.0").state, UpdateState::NoAnswer);

    RemoteService unreachable(m_http);
    EXPECT_EQ(unreachable.connectService("http://127.0.0.1:1/shujuku/", "namedata.asp", nullptr).errorKind(),
              ErrorKind::Network);
    EXPECT_EQ(unreachable.checkForUpdate("1.0").state, UpdateState::NoAnswer);
}

TEST_F(ReferenceServiceTest, AMismatchedKeyGetsNoValues) {
    startServer("1.0", "01,02,03,04,05,06");
    RemoteService service(m_http);
    ASSERT_TRUE(service.setScramblerKey("01,02,03,04,05,06").ok());
    ASSERT_TRUE(service.connectService(m_server->baseAddress(), "namedata.asp", nullptr));
    EXPECT_EQ(textOf(service.remoteValue("zuo", "zuo", " n_id=6")), "李白");

    ASSERT_TRUE(service.setScramblerKey("").ok());  // back to the built-in key, which the server does not use
    EXPECT_EQ(service.remoteValue("zuo", "zuo", " n_id=6").errorKind(), ErrorKind::BadReply);
    EXPECT_FALSE(service.setScramblerKey("7,7").ok());
}

TEST(RemoteService, AServiceThatCannotServeOrDoesNotAnswerIsNotConnected) {
    HttpClient http;
    test::RawHttpServer cannotServe(test::httpReply("-1 database closed"));
    RemoteService service(http);
    test::RawHttpServer empty(test::httpReply(""));
    // An error page is no answer.
    test::RawHttpServer errorPage(test::httpReply("<h1>oops</h1>", "500 Internal Server Error"));
    for (const test::RawHttpServer* server : {&cannotServe, &empty, &errorPage}) {
        const Status connected =
            service.connectService(server->address("/shujuku/"), "namedata.asp", nullptr);
        ASSERT_FALSE(connected.ok());
        EXPECT_EQ(connected.errorKind(), ErrorKind::BadReply) << connected.error();
    }
    auto reason = service.serverTime();
    ASSERT_FALSE(reason.ok());
    EXPECT_NE(reason.error().find("500"), std::string::npos) << reason.error();
}

// The service speaks GBK: its reply is read as UTF-8 before it is split into rows, and a statement
// with a character GBK cannot hold is refused before anything is sent.
TEST(RemoteService, RepliesArriveAsUtf8AndAStatementGbkCannotHoldIsNeverSent) {
    HttpClient http;
    test::RawHttpServer service(test::httpReply(utf8ToGbk("2々☆乚琤々☆王").value()));
    RemoteService client(http);
    ASSERT_TRUE(client.connectService(service.address("/shujuku/"), "namedata.asp", nullptr));
    EXPECT_EQ(client.remoteRows("zuo", "zuo", " n_id=6").value(), (std::vector<std::string>{"乚琤", "王"}));

    const std::size_t sent = service.requests().size();
    auto refused = client.remoteRows("poem", "title", " title like '%𬌗%'");
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.errorKind(), ErrorKind::InvalidInput);
    EXPECT_NE(refused.error().find("𬌗"), std::string::npos) << refused.error();
    EXPECT_EQ(service.requests().size(), sent);
}

// Offline the program reads its poem library itself: the service answers nothing.
TEST(RemoteService, WithoutAnAddressEveryRequestFails) {
    HttpClient http;
    RemoteService service(http);
    EXPECT_FALSE(service.selectReply("zuo", "zuo", " n_id=6").ok());
    EXPECT_FALSE(service.remoteRows("zuo", "zuo", " n_id=6").ok());
    EXPECT_FALSE(service.remoteValue("zuo", "zuo", " n_id=7").ok());
    EXPECT_FALSE(service.serverTime().ok());
    EXPECT_EQ(service.checkForUpdate().state, UpdateState::NoAnswer);
}

}  // namespace
}  // namespace nwb::remote
