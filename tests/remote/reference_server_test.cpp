#include "server/reference_server.h"

#include <gtest/gtest.h>

#include "remote/remote_service.h"
#include "tests/remote/library_fixture.h"
#include "tests/test_support.h"

namespace nwb::server {
namespace {

using test::gbk;

class AnswerRequest : public testing::Test {
protected:
    void SetUp() override {
        test::writeLibraryFixture(m_folder.path() / "library.db");
        m_library = remote::LibraryAnswerer::open(m_folder.path() / "library.db").value();
    }
    ServiceReply answer(const std::string& body) {
        return answerRequest(body, m_key, *m_library, [] { return std::string("2013-1-5 9:05:00"); });
    }
    std::string field(const std::string& plain) { return remote::scrambleText(plain, m_key); }

    test::TemporaryFolder m_folder;
    std::unique_ptr<remote::LibraryAnswerer> m_library;
    remote::ScramblerKey m_key = remote::parseScramblerKey(remote::kBuiltInScramblerKey).value();
};

TEST_F(AnswerRequest, AnswersTheTimeAndStampedSelects) {
    EXPECT_EQ(answer("AC=" + field("3")).body, "2013-1-5 9:05:00");
    const ServiceReply reply =
        answer("AC=" + field("2") + "&SQL=" + field(gbk("9:5:0☆々☆select zuo from zuo where  n_id=7")));
    EXPECT_FALSE(reply.refused);
    EXPECT_EQ(reply.body, gbk("1々☆苏轼"));
}

TEST_F(AnswerRequest, RefusesMalformedRequests) {
    const std::string select = gbk("select zuo from zuo");
    const std::string bodies[] = {
        "",
        "SQL=" + field(gbk("9:5:0☆々☆") + select),
        "AC=" + field("4"),
        "AC=53",                                       // no closing A
        "AC=" + field("2"),                            // no SQL
        "AC=" + field("2") + "&SQL=" + field(select),  // no stamp
        "AC=" + field("2") + "&SQL=" + field(gbk("9:5☆々☆") + select),
        "AC=" + field("2") + "&SQL=" + field(gbk("a:b:c☆々☆") + select),
        "AC=" + field("2") + "&SQL=" + field(gbk("9:5:0☆々☆select zuo from zuo; drop table zuo")),
        "AC=" + field("2") + "&SQL=" + field(gbk("9:5:0☆々☆select name from sqlite_master")),
        "AC=" + field("2") + "&SQL=1x2A",
    };
    for (const std::string& body : bodies) {
        const ServiceReply reply = answer(body);
        EXPECT_TRUE(reply.refused) << body;
        EXPECT_EQ(reply.body.find(remote::replySeparator()), std::string::npos) << body;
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

}  // namespace
}  // namespace nwb::server
