// The content site's pages, fetched and made inert.
#include "articles/content_site.h"

#include <array>
#include <cctype>

namespace nwb {
namespace {

// The result has exactly as many bytes as the text, so a position found in the lowered copy is
// also a valid position in the original.
std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Whether `lower` has the tag `name` opening at `at` ("<name" then a blank, ">" or "/").
bool opensTag(const std::string& lower, std::size_t at, std::string_view name) {
    // The name is compared just after the "<". In "<scripts" the name script matches, but the "s"
    // that follows it is neither a blank, ">" nor "/", so no tag opens.
    if (lower.compare(at + 1, name.size(), name) != 0) return false;
    const std::size_t after = at + 1 + name.size();
    return after >= lower.size() || lower[after] == '>' || lower[after] == '/' ||
           std::isspace(static_cast<unsigned char>(lower[after]));
}

}  // namespace

std::string siteAddress(std::string_view host, std::string_view path) {
    std::string address =
        host.find("://") == std::string_view::npos ? "http://" + std::string(host) : std::string(host);
    return address + std::string(path);
}

std::string_view contentSitePath(ReferencePage page) {
    switch (page) {
        case ReferencePage::ByPinyin:
            return "/P20090828/html2/";
        case ReferencePage::ByStrokes:
            return "/P20090828/html/";
        case ReferencePage::SurnameReadings:
            return "/P20090828/page3/index.htm";
        case ReferencePage::HundredSurnames:
            return "/P20090828/gzzs/bjx.htm";
    }
    // This is reached only for a value outside the four pages, and it gives an empty path.
    return {};
}

std::string inertHtml(std::string_view html) {
    static constexpr std::array<std::string_view, 7> kDropped = {"script", "style", "iframe",  "frame",
                                                                 "object", "embed", "noscript"};
    const std::string lower = lowerAscii(html);
    std::string out;
    std::size_t at = 0;
    while (at < html.size()) {
        const std::size_t open = lower.find('<', at);
        if (open == std::string::npos) break;
        std::string_view dropped;
        for (std::string_view name : kDropped)
            if (opensTag(lower, open, name)) dropped = name;
        // For an ordinary tag only the "<" is copied and the search resumes just after it, so the
        // rest of the tag passes through as plain text.
        if (dropped.empty()) {
            out.append(html.substr(at, open + 1 - at));
            at = open + 1;
            continue;
        }
        out.append(html.substr(at, open - at));
        // Up to the end of the closing tag; a lone tag (embed, frame) up to its own end.
        const std::string closing = "</" + std::string(dropped);
        // For "<script>x</script>y" the end is the ">" of "</script>", and only "y" is kept. With
        // no closing tag, the rest of the page is dropped.
        std::size_t end = lower.find(closing, open);
        end = end == std::string::npos ? std::string::npos : lower.find('>', end);
        // An embed or frame without a closing tag loses only itself, up to its first ">".
        if (end == std::string::npos && (dropped == "embed" || dropped == "frame"))
            end = lower.find('>', open);
        at = end == std::string::npos ? html.size() : end + 1;
    }
    if (at < html.size()) out.append(html.substr(at));
    return out;
}

Result<std::string> ContentSite::page(const std::string& address) const {
    Result<std::string> reply = m_client.post(remote::PostProfile::Page, address, "");
    if (!reply) {
        const Error& failure = reply.failure();
        if (failure.kind == ErrorKind::TimedOut)
            return Error{"等待内容站点回答超时（" + failure.message + "）", failure.kind};
        return Error{"内容站点没有回答（" + failure.message + "）", failure.kind};
    }
    // An empty reply counts as a bad reply, not as an empty page.
    if (reply.value().empty()) return Error{"内容站点返回了空页面", ErrorKind::BadReply};
    return inertHtml(reply.value());  // HttpClient gives the page as UTF-8
}

}  // namespace nwb
