// The outside-site answers of the fortune lookups.
#include "fortune/site_fortunes.h"

#include <array>

#include "articles/content_site.h"
#include "evaluation/name_score.h"
#include "evaluation/replace_pairs.h"
#include "knowledge/text.h"
#include "remote/text_extraction.h"

namespace nwb {
namespace {

using remote::allTextsBetween;
using remote::percentDecode;
using remote::percentEncode;
using remote::textBetween;

// Line break that breakLines and the answers put in place of the sites' markup.
const std::string kCrLf = "\r\n";

// Fixed form values, GBK percent-encoded as the sites expect them.
constexpr std::string_view kStartTest = "%BF%AA%CA%BC%B2%E2%CA%D4";       // 开始测试
constexpr std::string_view kReckonNow = "%C1%A2%BF%CC%B2%E2%CB%E3";       // 立刻测算
constexpr std::string_view kAnalyseNow = "%C1%A2%BF%CC%B7%D6%CE%F6";      // 立刻分析
constexpr std::string_view kQuickPairing = "%BF%EC%CB%D9%C5%E4%B6%D4";    // 快速配对
constexpr std::string_view kStartReckoning = "%BF%AA%CA%BC%CD%C6%CB%E3";  // 开始推算
constexpr std::string_view kMessengerKind = "QQ%BA%C5%C2%EB";             // QQ号码
constexpr std::string_view kMobileKind = "%CA%D6%BB%FA%BA%C5%C2%EB";      // 手机号码

// Used when a page came back but none of its expected marker texts cut out any answer, so the
// caller is told the reply was bad rather than shown nothing.
Error noMarkers() { return Error{"站点返回的页面里没有找到答案", ErrorKind::BadReply}; }

// Views the braced pair list as a span. The list lives until the end of the full expression, which
// covers the replacePairs call.
std::string cleaned(std::string_view text, std::initializer_list<ReplacePair> pairs) {
    return replacePairs(text, std::span<const ReplacePair>(pairs.begin(), pairs.size()));
}

// Drops only ASCII spaces; tabs and other blanks stay.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// Replaces every non-overlapping exact match, scanning left to right and copying the text between
// matches. "a<br>b" with "<br>" by CR LF gives "a\r\nb".
std::string replacedExactly(std::string_view text, std::string_view find, std::string_view by) {
    std::string out;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(find, at)) != std::string_view::npos; at = next + find.size())
        out.append(text.substr(at, next - at)).append(by);
    return out.append(text.substr(at));
}

// Removes the first `find` in `text`, if any.
void eraseFirst(std::string& text, std::string_view find) {
    // Only the first match goes; later ones stay.
    const std::size_t at = text.find(find);
    if (at != std::string::npos) text.erase(at, find.size());
}

}  // namespace

// "<BR>" or "<br />" are left as they are.
std::string breakLines(std::string_view text) { return replacedExactly(text, "<br>", kCrLf); }

bool LookupSites::any() const {
    return !pairing.empty() || !forecast.empty() || !zodiacPairing.empty() || !nameAnalysis.empty() ||
           !acrostic.empty();
}

// When any site is set this object answers every lookup, and each lookup whose own site is empty
// passes on to the built-in source itself.
const FortuneSource& SiteFortunes::chosen() const {
    if (m_sites.any()) return *this;
    return m_builtIn;
}

// Wraps the client's failure in a message that keeps its kind, telling a timeout apart from any
// other failure. A reply with an empty body also fails, as BadReply.
Result<std::string> SiteFortunes::ask(const std::string& host, std::string_view path,
                                      std::string_view body) const {
    Result<std::string> reply = m_client.post(remote::PostProfile::Page, siteAddress(host, path), body);
    if (!reply) {
        const Error& failure = reply.failure();
        if (failure.kind == ErrorKind::TimedOut)
            return Error{"等待站点回答超时（" + failure.message + "）", failure.kind};
        return Error{"站点没有回答（" + failure.message + "）", failure.kind};
    }
    if (reply.value().empty()) return Error{"站点返回了空页面", ErrorKind::BadReply};
    return reply;
}

Result<std::string> SiteFortunes::bloodPairing(std::string_view mine, std::string_view other) const {
    // An empty pairing host hands both blood types and constellations to the built-in source.
    if (m_sites.pairing.empty()) return m_builtIn.bloodPairing(mine, other);
    // The four identifiers from LookupSites go into the query string unchanged.
    const std::string path =
        "/xuexing/index.asp?canvas_pos=search&keyword=%E8%A1%80%E5%9E%8B%E9%85%8D%E5%AF%B9"
        "&app_qid=" +
        m_sites.bloodAppId + "&app_sid=" + m_sites.bloodAppSerial +
        "&app_cid=0&bd_user=" + m_sites.bloodUser + "&bd_sig=" + m_sites.bloodSignature;
    // The blood types are posted as given, without percent-encoding.
    const auto page = ask(m_sites.pairing, path,
                          "chk=xuexingpeidui&p3=" + std::string(mine) + "&p4=" + std::string(other) +
                              "&imageField.x=39&imageField.y=12");
    if (!page) return page.failure();
    const std::string& p = page.value();
    // The three parts are cut independently. The lookup fails only when all three are empty, so a
    // page missing one part still gives an answer.
    const std::string r1 = textBetween(p, "<font color=#FF6666>", "</font> <br />");
    const std::string r2 = textBetween(p, "<font color=#FF6666><b>", "</b></font><br />");
    const std::string r3 = breakLines(textBetween(p, "</b></font><br />", "</div>"));
    if (r1.empty() && r2.empty() && r3.empty()) return noMarkers();
    return "配对血型：" + r1 + kCrLf + kCrLf + r2 + kCrLf + kCrLf + r3;
}

Result<StarPairing> SiteFortunes::constellationPairing(std::string_view mine, std::string_view other) const {
    if (m_sites.pairing.empty()) return m_builtIn.constellationPairing(mine, other);
    // The sign names are percent-encoded before posting.
    const auto page = ask(m_sites.pairing, "/starpd/index.asp",
                          "chk=xingzuopeidui&p1=" + percentEncode(mine) + "&p2=" + percentEncode(other) +
                              "&imgbtngo.x=51&imgbtngo.y=18");
    if (!page) return page.failure();
    const std::string& p = page.value();
    const std::string caption = "星座配对结果：";
    StarPairing pairing;
    const std::string result = textBetween(p, caption, "</div>");
    pairing.summary = breakLines(textBetween(p, ">返回首页</a></span>", "</div>"));
    pairing.text = breakLines(textBetween(p, "border-top:dashed 1px #fff;\">", "</div>"));
    if (result.empty() && pairing.summary.empty() && pairing.text.empty()) return noMarkers();
    // The caption is cut away as a marker and put back in front of the result.
    pairing.result = caption + result;
    return pairing;
}

Result<std::string> SiteFortunes::zodiacPairing(std::string_view mine, std::string_view other) const {
    if (m_sites.zodiacPairing.empty()) return m_builtIn.zodiacPairing(mine, other);
    // Posted to the zodiac pairing host with the fixed 快速配对 submit value.
    const auto page = ask(m_sites.zodiacPairing, "/shengxiaopeidui.asp",
                          "chk=shengxiaopeidui&p5=" + percentDecode(mine) + "&p6=" + percentDecode(other) +
                              "&Submit=" + std::string(kQuickPairing));
    if (!page) return page.failure();
    const std::string& p = page.value();
    // Each &nbsp; in the head becomes two spaces.
    const std::string head =
        replacedExactly(textBetween(p, "><font color=#FF0000>", "</font></td>"), "&nbsp;", "  ");
    std::string text;
    // The cut entries are joined without separators after their <br> become line breaks.
    for (const std::string& entry : allTextsBetween(p, "td valign=\"middle\">", "</td>", "<br>", "<br>"))
        text += breakLines(entry);
    if (head.empty() && text.empty()) return noMarkers();
    return head + kCrLf + text;
}

Result<NumberLuck> SiteFortunes::numberLuck(std::string_view number, NumberKind kind) const {
    if (m_sites.forecast.empty()) return m_builtIn.numberLuck(number, kind);
    // The kind picks the form value: messenger and mobile have their own, Other sends "&Submit1",
    // and any further kind sends nothing.
    const std::string_view kindValue = kind == NumberKind::Messenger ? kMessengerKind
                                       : kind == NumberKind::Mobile  ? kMobileKind
                                       : kind == NumberKind::Other   ? std::string_view("&Submit1")
                                                                     : std::string_view();
    const auto page = ask(m_sites.forecast, "/yuce/hmjx.asp",
                          "act=ok&word=" + withoutBlanks(number) + "&k=" + std::string(kindValue) +
                              "&Submit1=" + std::string(kAnalyseNow));
    if (!page) return page.failure();
    const std::string& p = page.value();
    // List B is list A and two pairs more.
    const std::array<ReplacePair, 5> listB = {{{"<span class=\"red\">", ""},
                                               {"</span></td>", ""},
                                               {"</span>", ""},
                                               {"<font color=blue><strong>", ""},
                                               {"</strong></font>", ""}}};
    const std::span<const ReplacePair> listA = std::span(listB).first(3);
    const std::string numberCaption = "您分析的号码：";
    const std::string luckCaption = "号码吉凶分析：";
    const std::string personalityCaption = "主人个性分析：";
    // The shown number loses only the span markup; luck and personality also lose the blue strong
    // wrappers.
    const std::string shownNumber = replacePairs(textBetween(p, numberCaption, "</td>"), listA);
    // The ">" anchors each caption right after a tag.
    const std::string luck = replacePairs(textBetween(p, ">" + luckCaption, "</span>"), listB);
    const std::string personality = replacePairs(textBetween(p, ">" + personalityCaption, "</td>"), listB);
    // Like the blood pairing, the reading fails only when all three parts came out empty.
    if (shownNumber.empty() && luck.empty() && personality.empty()) return noMarkers();
    NumberLuck reading;
    reading.number = numberCaption + shownNumber;
    reading.luck = luckCaption + luck;
    reading.personality = personalityCaption + personality;
    return reading;
}

Result<FingerprintReading> SiteFortunes::fingerprint(std::string_view code) const {
    if (m_sites.forecast.empty()) return m_builtIn.fingerprint(code);
    // charCount counts characters, not bytes. "xoxo" has 4 and fails before anything is posted.
    if (charCount(code) <= 4) return Error{"指纹代码出错，请输入5个x或o的字母"};
    const auto page = ask(m_sites.forecast, "/yuce/zwsm.asp",
                          "act=ok&zwdm=" + std::string(code) + "&Submit1=" + std::string(kReckonNow));
    if (!page) return page.failure();
    FingerprintReading reading;
    // The heading and code are filled in only after the text was found.
    reading.text = textBetween(page.value(), "性格解析：<font color=ff1100>", "</font>");
    if (reading.text.empty()) return noMarkers();
    reading.code = std::string(code);
    reading.heading = "指纹代码为：" + reading.code;
    return reading;
}

Result<std::string> SiteFortunes::boyOrGirl(std::string_view motherName, std::string_view ageText,
                                            std::string_view monthText) const {
    if (m_sites.forecast.empty()) return m_builtIn.boyOrGirl(motherName, ageText, monthText);
    // The mother's name is percent-encoded; age and month are posted as given.
    const auto page = ask(m_sites.forecast, "/yuce/snsn.asp",
                          "act=ok&cs=1&mqname=" + percentEncode(motherName) + "&nn=" + std::string(ageText) +
                              "&yue=" + std::string(monthText) + "&sub=" + std::string(kStartReckoning));
    if (!page) return page.failure();
    // Cut between the blue font and the closing double break. Then closing fonts become spaces,
    // <br> line breaks, and the red font opener is dropped.
    const std::string answer =
        cleaned(textBetween(page.value(), "#0000FF\">", "</font><br><br>"),
                {{"</font>", " "}, {"<br>", kCrLf}, {"&nbsp;<font color=\"#FF0000\">", ""}});
    if (answer.empty()) return noMarkers();
    return answer;
}

Result<std::string> SiteFortunes::nameAnalysis(std::string_view surname, std::string_view givenName) const {
    if (m_sites.nameAnalysis.empty()) return m_builtIn.nameAnalysis(surname, givenName);
    const auto page = ask(m_sites.nameAnalysis, "/name2.php",
                          "xing=" + percentEncode(surname) + "&ming=" + percentEncode(givenName) +
                              "&Input=" + std::string(kStartTest));
    if (!page) return page.failure();
    // The site's full-width blank is GBK A3 A0, a code GBK leaves unassigned: browsers read it as
    // U+3000, the GBK converter as "?". Either form is taken.
    const std::string end = "<br><br></ul>" + std::string(16, ' ') + "</span><center><span class=";
    std::string t, blank;
    // Tries the full-width blank first, then "?". `blank` keeps the form that matched, and the
    // green heading below is built with that same form.
    for (std::string_view candidate : {"\u3000", "?"}) {
        blank = candidate;
        t = textBetween(page.value(), "<br><font color=#CC3300><b>" + blank + blank, end);
        if (!t.empty()) break;
    }
    if (t.empty()) return noMarkers();
    const std::string greenHead = "</ul><font color=green><b>" + blank;
    // Two passes: the first turns breaks into lines and drops list and green-heading markup, the
    // second drops the remaining font, bold and &nbsp; markup.
    t = cleaned(t, {{"<br>", kCrLf}, {greenHead, ""}, {"</b></font>", ""}, {"<ul><li>", ""}, {"<li>", ""}});
    t = cleaned(t, {{"</font></b>", ""}, {"<font color=green><b>", ""}, {"&nbsp;", ""}});
    // The site's score gives way to the program's own wherever it stands.
    const std::string siteScore = textBetween(t, "总评数理得分：", "分 ");
    // The program scores the whole name itself, told how many characters belong to the surname.
    const std::string ownScore = scoreName(std::string(surname) + std::string(givenName),
                                           static_cast<int>(charCount(surname)), m_sancai);
    // The site's score text is replaced by the program's score, and the "更多信息：" caption is
    // removed.
    return cleaned(t, {{siteScore, ownScore}, {"更多信息：", ""}});
}

Result<AcrosticPoem> SiteFortunes::acrostic(std::string_view characters, int length,
                                            HidePosition position) const {
    if (m_sites.acrostic.empty()) return m_builtIn.acrostic(characters, length, position);
    // The hide position chooses the site's poem type.
    const std::string_view kind = position == HidePosition::Head     ? "cangtou"
                                  : position == HidePosition::Middle ? "cangzhong"
                                                                     : "cangwei";
    const auto page = ask(m_sites.acrostic, "/baiduapp/cts.php",
                          "yingcz=" + percentEncode(characters) + "&cipaiid=" + (length == 5 ? "5" : "7") +
                              "&poemC_type=" + std::string(kind));
    if (!page) return page.failure();
    // Each <li> entry is a candidate line.
    const std::vector<std::string> entries = allTextsBetween(page.value(), "<li>", "</li>");
    if (entries.empty()) return noMarkers();
    constexpr std::string_view kRed = "<font style=\"color:red\">";
    AcrosticPoem poem;
    for (std::string entry : entries) {
        // Only entries with the red font, which marks the hidden character, are kept. The first
        // red opener and the first closing font are removed from each.
        if (entry.find(kRed) == std::string::npos) continue;
        eraseFirst(entry, kRed);
        eraseFirst(entry, "</font>");
        poem.lines.push_back(std::move(entry));
    }
    // The hint is set whenever entries were found, even if none carried the red font and the poem
    // has no lines.
    poem.hint = "已完成";
    return poem;
}

}  // namespace nwb
