// The fortune lookups against a small fake site on 127.0.0.1: the forms posted, the answers cut
// out of the pages and cleaned, and the failures said with their reason.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "evaluation/name_score.h"
#include "fortune/built_in_fortunes.h"
#include "fortune/site_fortunes.h"
#include "knowledge/gbk_codec.h"
#include "remote/text_extraction.h"
#include "tests/remote/raw_http_server.h"

namespace nwb {
namespace {

using namespace std::chrono_literals;
using test::httpReply;
using test::RawHttpServer;

// A fixture page as the site sends it: GBK, with {A3A0} standing for those two bytes.
std::string sitePage(const std::string& name) {
    // Reads the fixture in binary, which is stored as UTF-8 next to the tests, and turns it into
    // GBK the way the site would send it.
    std::ifstream in(std::filesystem::path(NWB_SITE_PAGES) / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = utf8ToGbkLossy(text.str());
    // Each pass replaces the first marker left, so the loop ends when none remain. The two bytes
    // are put in after the GBK conversion, so the conversion never sees them.
    for (std::size_t at; (at = page.find("{A3A0}")) != std::string::npos;) page.replace(at, 6, "\xA3\xA0");
    return page;
}

// The request line and the body of a recorded request.
std::string requestLine(const std::string& request) { return request.substr(0, request.find("\r\n")); }
// The body starts after the empty line that ends the headers; + 4 skips the "\r\n\r\n".
std::string requestBody(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

// Every lookup's site pointed at one fake site.
LookupSites allAt(const std::string& host) {
    // The first five entries are hosts, all set to the fake site. The last four are the fixed
    // values that the blood-type request line sends as app_qid, app_sid, bd_user and bd_sig.
    return {host,   host,         host,
            host,   host,         "0123456789abcdef",
            "1234", "9876543210", "0123456789abcdef0123456789abcdef"};
}

// Members are built in the order they are declared: server first, so its port is known; then
// sancai, which builtIn and lookups use. Moving a field ahead of one it depends on would hand it
// an object that is not built yet.
struct FakeSite {
    explicit FakeSite(const std::string& page, std::chrono::milliseconds delay = 0ms)
        : server(httpReply(page), delay),
          builtIn(sancai),
          lookups(allAt("127.0.0.1:" + std::to_string(server.port())),
                  remote::HttpClient(remote::blockingPump(), remote::HttpTimeouts{2000ms, 2000ms}), sancai,
                  builtIn) {}
    std::string onlyRequest() const {
        const auto requests = server.requests();
        // Any count other than one gives an empty string, so a missing or repeated request fails
        // the comparison instead of passing on a stale request.
        return requests.size() == 1 ? requests.front() : std::string();
    }
    RawHttpServer server;
    SancaiTable sancai;
    BuiltInFortunes builtIn;
    SiteFortunes lookups;
};

TEST(SiteFortunes, BloodTypesPostTheFixedAddressAndJoinThreePieces) {
    FakeSite site(sitePage("blood.html"));
    const auto answer = site.lookups.bloodPairing("A", "O");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value(),
              "配对血型：A型与O型\r\n\r\n相配指数：四颗星\r\n\r\n两人性情互补，\r\n相处时多些耐心更好。");
    const std::string request = site.onlyRequest();
    EXPECT_EQ(requestLine(request),
              "POST /xuexing/index.asp?canvas_pos=search&keyword=%E8%A1%80%E5%9E%8B%E9%85%8D%E5%AF%B9"
              "&app_qid=0123456789abcdef&app_sid=1234&app_cid=0&bd_user=9876543210"
              "&bd_sig=0123456789abcdef0123456789abcdef HTTP/1.1");
    EXPECT_EQ(requestBody(request), "chk=xuexingpeidui&p3=A&p4=O&imageField.x=39&imageField.y=12");
}

TEST(SiteFortunes, ConstellationsPostEncodedSignsAndFillThreeOutputs) {
    FakeSite site(sitePage("star.html"));
    const auto answer = site.lookups.constellationPairing("白羊座", "狮子座");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value().result, "星座配对结果：白羊座与狮子座 九十分");
    EXPECT_EQ(answer.value().summary, "同为火象，\r\n热情相投");
    EXPECT_EQ(answer.value().text, "彼此欣赏，\r\n一起冒险。");
    const std::string request = site.onlyRequest();
    EXPECT_EQ(requestLine(request), "POST /starpd/index.asp HTTP/1.1");
    // The sign names go in the form as percent-encoded GBK bytes.
    EXPECT_EQ(requestBody(request),
              "chk=xingzuopeidui&p1=%B0%D7%D1%F2%D7%F9&p2=%CA%A8%D7%D3%D7%F9"
              "&imgbtngo.x=51&imgbtngo.y=18");
}

TEST(SiteFortunes, ZodiacGivesTheHeadAndOneParagraphPerMiddleCell) {
    FakeSite site(sitePage("zodiac.html"));
    const auto answer = site.lookups.zodiacPairing("鼠", "牛");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value(),
              "属鼠  与  属牛\r\n\r\n六合之配，相处融洽。\r\n\r\n彼此扶持，\r\n家道兴旺。\r\n");
    const std::string request = site.onlyRequest();
    EXPECT_EQ(requestLine(request), "POST /shengxiaopeidui.asp HTTP/1.1");
    // Unlike the other forms, the two animals go into the body as raw GBK bytes, not
    // percent-encoded.
    EXPECT_EQ(requestBody(request), "chk=shengxiaopeidui&p5=" + utf8ToGbkLossy("鼠") +
                                        "&p6=" + utf8ToGbkLossy("牛") + "&Submit=%BF%EC%CB%D9%C5%E4%B6%D4");
}

TEST(SiteFortunes, NumberLuckSendsTheKindOfTheRadioAndCleansTheAnswers) {
    struct Case {
        NumberKind kind;
        std::string body;
    };
    const std::string tail = "&Submit1=%C1%A2%BF%CC%B7%D6%CE%F6";
    // Each number kind gives its own value in the k field. The number is sent with its spaces
    // removed, and the answers come back with tags and spacing cleaned.
    for (const Case& c :
         {Case{NumberKind::None, "act=ok&word=13800138000&k=" + tail},
          Case{NumberKind::Messenger, "act=ok&word=13800138000&k=QQ%BA%C5%C2%EB" + tail},
          Case{NumberKind::Mobile, "act=ok&word=13800138000&k=%CA%D6%BB%FA%BA%C5%C2%EB" + tail},
          Case{NumberKind::Other, "act=ok&word=13800138000&k=&Submit1" + tail}}) {
        SCOPED_TRACE(c.body);
        FakeSite site(sitePage("number.html"));
        const auto answer = site.lookups.numberLuck("138 0013 8000", c.kind);
        ASSERT_TRUE(answer) << answer.error();
        EXPECT_EQ(answer.value().number, "您分析的号码：13800138000");
        EXPECT_EQ(answer.value().luck, "号码吉凶分析：吉，数理八十");
        EXPECT_EQ(answer.value().personality, "主人个性分析：稳重踏实");
        EXPECT_EQ(requestLine(site.onlyRequest()), "POST /yuce/hmjx.asp HTTP/1.1");
        EXPECT_EQ(requestBody(site.onlyRequest()), c.body);
    }
}

TEST(SiteFortunes, FingerprintCodesOfFourBytesOrFewerAreRefusedWithoutAsking) {
    FakeSite site(sitePage("fingerprint.html"));
    const auto refused = site.lookups.fingerprint("xoxo");
    ASSERT_FALSE(refused);
    // The site lookup refuses codes shorter than five letters itself, before any request, and its
    // message asks for 5 letters, unlike the built-in rule of 5 to 10.
    EXPECT_EQ(refused.error(), "指纹代码出错，请输入5个x或o的字母");
    EXPECT_TRUE(site.server.requests().empty());

    const auto answer = site.lookups.fingerprint("xoxox");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value().code, "xoxox");
    EXPECT_EQ(answer.value().text, "心思细密，做事有条理。");
    EXPECT_EQ(requestLine(site.onlyRequest()), "POST /yuce/zwsm.asp HTTP/1.1");
    EXPECT_EQ(requestBody(site.onlyRequest()), "act=ok&zwdm=xoxox&Submit1=%C1%A2%BF%CC%B2%E2%CB%E3");
}

TEST(SiteFortunes, BoyOrGirlPostsTheMothersNameEncodedAndCleansTheAnswer) {
    FakeSite site(sitePage("boy_girl.html"));
    const auto answer = site.lookups.boyOrGirl("王芳", "28", "3");
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_EQ(answer.value(), "王芳 的预测： \r\n生男孩 的机会较大");
    EXPECT_EQ(requestLine(site.onlyRequest()), "POST /yuce/snsn.asp HTTP/1.1");
    // The mother's name goes in as percent-encoded GBK; the age and month go in unchanged.
    EXPECT_EQ(requestBody(site.onlyRequest()),
              "act=ok&cs=1&mqname=%CD%F5%B7%BC&nn=28&yue=3&sub=%BF%AA%CA%BC%CD%C6%CB%E3");
}

TEST(SiteFortunes, NameAnalysisShowsTheProgramsOwnScoreWhereverTheSitesStood) {
    FakeSite site(sitePage("name.html"));
    const auto answer = site.lookups.nameAnalysis("王", "小明");
    ASSERT_TRUE(answer) << answer.error();
    const std::string own = scoreName("王小明", site.sancai);
    // The program's own score must differ from the page's 85, or the replacement checked next
    // could not be seen.
    ASSERT_NE(own, "85");
    EXPECT_EQ(answer.value(),
              "姓名：王小明\r\n总评数理得分：" + own + "分 评语：" + own + "分以上为佳\r\n见下");
    EXPECT_EQ(requestLine(site.onlyRequest()), "POST /name2.php HTTP/1.1");
    EXPECT_EQ(requestBody(site.onlyRequest()),
              "xing=%CD%F5&ming=%D0%A1%C3%F7&Input=%BF%AA%CA%BC%B2%E2%CA%D4");

    // Without a site score nothing is replaced.
    std::string unscored = sitePage("name.html");
    const std::string siteScore = utf8ToGbkLossy("总评数理得分：85分 ");
    // Removes the site's own score text. With no score field, nothing is replaced and the remark
    // keeps its 85.
    unscored.replace(unscored.find(siteScore), siteScore.size(), "");
    FakeSite plain(unscored);
    const auto kept = plain.lookups.nameAnalysis("王", "小明");
    ASSERT_TRUE(kept) << kept.error();
    EXPECT_EQ(kept.value(), "姓名：王小明\r\n评语：85分以上为佳\r\n见下");
}

TEST(SiteFortunes, AcrosticKeepsOnlyEntriesWithTheRedFont) {
    FakeSite site(sitePage("acrostic.html"));
    const auto answer = site.lookups.acrostic("平安", 7, HidePosition::Middle);
    ASSERT_TRUE(answer) << answer.error();
    ASSERT_EQ(answer.value().lines.size(), 2u);
    EXPECT_EQ(answer.value().lines[0], "平明送客楚山孤");
    EXPECT_EQ(answer.value().lines[1], "安得广厦千万间");
    EXPECT_EQ(answer.value().hint, "已完成");
    EXPECT_EQ(requestLine(site.onlyRequest()), "POST /baiduapp/cts.php HTTP/1.1");
    // The body carries the GBK characters, the line length as cipaiid and the position as
    // poemC_type: cangzhong for Middle, and cangtou for Head further down.
    EXPECT_EQ(requestBody(site.onlyRequest()), "yingcz=%C6%BD%B0%B2&cipaiid=7&poemC_type=cangzhong");

    FakeSite unmarked(sitePage("acrostic_plain.html"));
    const auto none = unmarked.lookups.acrostic("平安", 5, HidePosition::Head);
    ASSERT_TRUE(none) << none.error();
    // A page whose entries have no red font still counts as an answer: no lines, and the hint is
    // still 已完成.
    EXPECT_TRUE(none.value().lines.empty());
    EXPECT_EQ(none.value().hint, "已完成");
    EXPECT_NE(requestBody(unmarked.onlyRequest()).find("&cipaiid=5&poemC_type=cangtou"), std::string::npos);
}

// Each lookup, run against whatever site the check gives, reduced to its error ("" on success).
std::vector<std::pair<const char*, std::string>> everyLookupsError(const SiteFortunes& lookups) {
    // Generic so it takes every lookup's result type; a success becomes the empty string.
    const auto errorOf = [](const auto& result) { return result ? std::string() : result.error(); };
    return {{"blood", errorOf(lookups.bloodPairing("A", "B"))},
            {"star", errorOf(lookups.constellationPairing("白羊座", "狮子座"))},
            {"zodiac", errorOf(lookups.zodiacPairing("鼠", "牛"))},
            {"number", errorOf(lookups.numberLuck("13800138000", NumberKind::Mobile))},
            {"fingerprint", errorOf(lookups.fingerprint("xoxox"))},
            {"boy or girl", errorOf(lookups.boyOrGirl("王芳", "28", "3"))},
            {"name", errorOf(lookups.nameAnalysis("王", "小明"))},
            {"acrostic", errorOf(lookups.acrostic("平安", 5, HidePosition::Head))}};
}

TEST(SiteFortunes, APageWithoutTheMarkersIsAFailureNotAnEmptyAnswer) {
    FakeSite site(sitePage("plain.html"));
    // A page that lacks the markers each lookup cuts at fails with a stated reason rather than
    // returning an empty answer.
    for (const auto& [lookup, error] : everyLookupsError(site.lookups))
        EXPECT_EQ(error, "站点返回的页面里没有找到答案") << lookup;
}

// A character GBK cannot hold (䶮 U+4DAE) goes into the GBK form as a browser sends it.
TEST(SiteFortunes, ACharacterOutsideGbkIsSentAsABrowserSendsIt) {
    FakeSite site(sitePage("acrostic.html"));
    ASSERT_TRUE(site.lookups.acrostic("平䶮", 5, HidePosition::Head));
    const std::string body = requestBody(site.onlyRequest());
    ASSERT_EQ(body.rfind("yingcz=%C6%BD", 0), 0u) << body;
    // Skips the 7 characters of "yingcz=". Decoded, the character GBK cannot hold appears as an
    // HTML numeric reference: 0x4DAE is 19886.
    EXPECT_EQ(remote::percentDecode(body.substr(7, body.find('&') - 7)), "平&#19886;") << body;
}

TEST(SiteFortunes, ATimeOutAndAMissingSiteSayWhy) {
    // The test expects this server never to answer in time, so every lookup hits the 150 ms
    // timeouts.
    RawHttpServer silent(httpReply("never"), -1ms);
    SancaiTable sancai;
    const BuiltInFortunes builtIn(sancai);
    const SiteFortunes waiting(allAt("127.0.0.1:" + std::to_string(silent.port())),
                               remote::HttpClient(remote::blockingPump(), remote::HttpTimeouts{150ms, 150ms}),
                               sancai, builtIn);
    for (const auto& [lookup, error] : everyLookupsError(waiting))
        EXPECT_EQ(error.rfind("等待站点回答超时", 0), 0u) << lookup << ": " << error;

    int closedPort = 0;
    {
        RawHttpServer gone(httpReply(""));
        closedPort = gone.port();
    }
    // A default HttpClient against a port that nothing listens on: every lookup's error must begin
    // with the no-answer message.
    const SiteFortunes nobody(allAt("127.0.0.1:" + std::to_string(closedPort)), remote::HttpClient(), sancai,
                              builtIn);
    for (const auto& [lookup, error] : everyLookupsError(nobody))
        EXPECT_EQ(error.rfind("站点没有回答", 0), 0u) << lookup << ": " << error;
}

TEST(SiteFortunes, AskTheSiteOnlyWhereAHostIsSet) {
    FakeSite site(sitePage("blood.html"));
    LookupSites onlyPairing;
    onlyPairing.pairing = "127.0.0.1:" + std::to_string(site.server.port());
    const SiteFortunes sites(onlyPairing, remote::HttpClient(), site.sancai, site.builtIn);
    // With at least one host set, chosen() returns the site source itself, which then picks per
    // lookup between the site and the built-in answers.
    const FortuneSource& lookups = sites.chosen();
    EXPECT_EQ(&lookups, &sites);
    const auto blood = lookups.bloodPairing("A", "O");
    ASSERT_TRUE(blood);
    // Blood pairing uses the pairing host, so it asks the site: one request and no built-in
    // marker.
    EXPECT_EQ(blood.value().find("（本机推算）"), std::string::npos);
    EXPECT_EQ(site.server.requests().size(), 1u);
    const auto zodiac = lookups.zodiacPairing("鼠", "牛");
    ASSERT_TRUE(zodiac);
    EXPECT_NE(zodiac.value().find("（本机推算）"), std::string::npos);
    // No zodiac host is set, so the zodiac answer comes from the built-in source, carries its
    // marker and sends no further request.
    EXPECT_EQ(site.server.requests().size(), 1u);
}

TEST(SiteFortunes, WithoutAnySiteTheBuiltInSourceIsChosen) {
    SancaiTable sancai;
    const BuiltInFortunes builtIn(sancai);
    const SiteFortunes sites(LookupSites{}, remote::HttpClient(), sancai, builtIn);
    // With every host empty, chosen() returns the built-in object itself, not a wrapper around it.
    EXPECT_EQ(&sites.chosen(), &builtIn);
}

}  // namespace
}  // namespace nwb
