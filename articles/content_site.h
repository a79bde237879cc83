// The content site's pages shown inside the program: the two dictionaries, the surname origins,
// the hundred family surnames and the knowledge articles. A page is fetched with the program's
// HTTP client and made fit to be shown as inert text: scripts, styles, frames and embedded objects
// are dropped, so nothing of it can run.
//
// Threads: the free functions are pure and safe from any thread. ContentSite::page waits on the
// HttpClient's event pump, so a ContentSite is asked from one thread at a time, the thread that
// runs that pump (the window thread in the program).
#pragma once

#include <string>
#include <string_view>

#include "articles/reference_pages.h"
#include "knowledge/result.h"
#include "remote/http_client.h"

namespace nwb {

// "http://" + host + path, unless the host already carries a scheme.
std::string siteAddress(std::string_view host, std::string_view path);

// The content site's path of each reference page: /P20090828/html2/ (pinyin), /P20090828/html/
// (strokes), /P20090828/page3/index.htm (surname origins), /P20090828/gzzs/bjx.htm (the hundred
// family surnames).
std::string_view contentSitePath(ReferencePage page);

// `html` (UTF-8) without <script>, <style>, <iframe>, <frame>, <object>, <embed> and <noscript>
// elements (tags matched without regard to case; an element left open runs to the end of the text).
std::string inertHtml(std::string_view html);

class ContentSite final {
public:
    // `host` (UTF-8): empty when no content site is configured.
    ContentSite(std::string host, remote::HttpClient client) : m_host(std::move(host)), m_client(client) {}

    bool configured() const { return !m_host.empty(); }
    std::string address(std::string_view path) const { return siteAddress(m_host, path); }

    // The page at `address` as inert UTF-8 HTML (the site writes GBK), or why there is none.
    Result<std::string> page(const std::string& address) const;

private:
    std::string m_host;
    mutable remote::HttpClient m_client;
};

}  // namespace nwb
