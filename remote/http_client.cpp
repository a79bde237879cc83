// The posts: libcurl on a worker thread, the caller waiting through its pump.
#include "remote/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "knowledge/gbk_codec.h"
#include "knowledge/utf8.h"

namespace nwb::remote {
namespace {

constexpr int kMaxRedirects = 10;

struct Profile {
    const char* userAgent;
    const char* accept;
    bool followPlainToHttps;
};

const Profile& profileOf(PostProfile profile) {
    static const Profile service{
        "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)",
        "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
        "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*",
        true};
    static const Profile page{
        "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1; .NET CLR 2.0.50727; .NET CLR 3.0.04506.648; "
        ".NET CLR 3.5.21022)",
        "image/gif, image/bmp, image/x-xbitmap, image/jpeg, image/pjpeg, application/x-shockwave-flash, "
        "application/vnd.ms-excel, application/vnd.ms-powerpoint, application/msword, */*",
        false};
    return profile == PostProfile::Service ? service : page;
}

// libcurl's global set-up, once, before the first worker starts.
void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The process's one cookie store, shared by every worker's handle.
CURLSH* cookieStore() {
    // Never destroyed: an abandoned worker may still use them while the program ends.
    static auto& locks = *new std::array<std::mutex, CURL_LOCK_DATA_LAST>;
    static CURLSH* share = [] {
        CURLSH* made = curl_share_init();
        curl_share_setopt(made, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(
            made, CURLSHOPT_LOCKFUNC,
            +[](CURL*, curl_lock_data data, curl_lock_access, void*) { locks[data].lock(); });
        curl_share_setopt(
            made, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data data, void*) { locks[data].unlock(); });
        return made;
    }();
    return share;
}

bool startsWithCaseless(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The address with its host in lower case; nothing when it is no http or https address.
std::optional<std::string> normalisedAddress(const std::string& address) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    char* scheme = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) return std::nullopt;
    const std::string schemeText = scheme;
    curl_free(scheme);
    if (schemeText != "http" && schemeText != "https") return std::nullopt;
    char* host = nullptr;
    if (curl_url_get(url.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return std::nullopt;
    std::string lower = host;
    curl_free(host);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    curl_url_set(url.get(), CURLUPART_HOST, lower.c_str(), 0);
    char* full = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &full, 0) != CURLUE_OK) return std::nullopt;
    std::string result = full;
    curl_free(full);
    return result;
}

struct CurlHandle {
    CURL* curl = curl_easy_init();
    curl_slist* headers = nullptr;
    ~CurlHandle() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(curl);
    }
    void setHeaders(const std::vector<std::string>& lines) {
        curl_slist_free_all(headers);
        headers = nullptr;
        for (const std::string& line : lines) headers = curl_slist_append(headers, line.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    }
};

// Where a transfer's body goes; it stops the transfer once the body passes kMaxReplyBytes.
struct ReplyBody {
    std::string bytes;
    bool tooLarge = false;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* target) {
    auto* reply = static_cast<ReplyBody*>(target);
    if (reply->bytes.size() + size * count > kMaxReplyBytes) {
        reply->tooLarge = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    reply->bytes.append(data, size * count);
    return size * count;
}

// Whether a Content-Type value names UTF-8 as its charset.
bool declaresUtf8(const char* contentType) {
    if (!contentType) return false;
    std::string lower(contentType);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::size_t at = lower.find("charset=");
    if (at == std::string::npos) return false;
    std::string value = lower.substr(at + 8, lower.find(';', at) - (at + 8));
    std::erase_if(value, [](char c) { return c == '"' || c == '\'' || c == ' '; });
    return value == "utf-8" || value == "utf8";
}

// An outside page as UTF-8: the sites write GBK, unless the reply declares UTF-8 and holds it.
std::string pageText(std::string bytes, const char* contentType) {
    if (declaresUtf8(contentType) && isValidUtf8(bytes)) return bytes;
    return gbkToUtf8(bytes);
}

// The whole exchange, on the worker thread: the request, then each redirect, until a reply that is
// no redirect to follow.
Result<std::string> exchange(PostProfile kind, const std::string& address, const std::string& body,
                             std::chrono::milliseconds timeout) {
    const Profile& profile = profileOf(kind);
    auto first = normalisedAddress(address);
    if (!first) return Error{"not an http or https address: " + address, ErrorKind::InvalidInput};
    CurlHandle handle;
    CURL* curl = handle.curl;
    if (!curl) return Error{"the HTTP client could not be set up"};
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");  // a direct connection, whatever the environment says
    curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, profile.userAgent);
    curl_easy_setopt(curl, CURLOPT_SHARE, cookieStore());
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // switches the cookie engine on
    // The worker gives up by itself soon after its caller did, so an abandoned exchange ends.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(std::min(timeout, kConnectTimeout).count()));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);  // redirects are followed below
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    ReplyBody reply;
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);

    std::string current = *first;
    bool posting = true;
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        std::vector<std::string> headers = {
            std::string("Accept: ") + profile.accept,
            "Referer: " + *first,
            "Accept-Language: zh-cn",
        };
        const bool withBody = posting && !body.empty();
        if (withBody) {
            headers.push_back("Content-Type: application/x-www-form-urlencoded");
            headers.push_back("Content-Length: " + std::to_string(body.size()));
        } else {
            headers.push_back("Content-Type:");  // an empty value keeps libcurl from adding its own
            headers.push_back("Content-Length:");
        }
        headers.push_back("Expect:");
        handle.setHeaders(headers);
        if (posting) {
            curl_easy_setopt(curl, CURLOPT_POST, 1L);
            curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        } else {
            curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        }
        curl_easy_setopt(curl, CURLOPT_URL, current.c_str());
        reply = {};
        const CURLcode code = curl_easy_perform(curl);
        if (reply.tooLarge) {
            return Error{"the reply is larger than " + std::to_string(kMaxReplyBytes / (1024 * 1024)) + " MB",
                         ErrorKind::BadReply};
        }
        if (code != CURLE_OK) {
            return Error{curl_easy_strerror(code),
                         code == CURLE_OPERATION_TIMEDOUT ? ErrorKind::TimedOut : ErrorKind::Network};
        }
        long status = 0;
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        const bool redirect =
            (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) &&
            location != nullptr;
        std::optional<std::string> next = redirect ? normalisedAddress(location) : std::nullopt;
        const bool blocked = next && !profile.followPlainToHttps && startsWithCaseless(current, "http:") &&
                             startsWithCaseless(*next, "https:");
        if (kind == PostProfile::Service && redirect && !next) {
            return Error{std::string("redirected to an address that is not http or https: ") + location,
                         ErrorKind::BadReply};
        }
        if (kind == PostProfile::Service && !redirect && status != 200) {
            std::string why = "the reply has the HTTP status " + std::to_string(status);
            // A short plain reason (the reference service's refusals) is worth repeating.
            const std::string& text = reply.bytes;
            const bool plain =
                !text.empty() && text.size() <= 300 && std::all_of(text.begin(), text.end(), [](char c) {
                    return c >= 0x20 && c < 0x7F && c != '<' && c != '>';
                });
            if (plain) why += ": " + text;
            return Error{std::move(why), ErrorKind::BadReply};
        }
        if (!next || blocked) {
            if (kind == PostProfile::Service) return std::move(reply.bytes);
            char* contentType = nullptr;
            curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType);
            return pageText(std::move(reply.bytes), contentType);
        }
        // As browsers do: 301, 302 and 303 go on with a GET, 307 and 308 repeat the post.
        if (status != 307 && status != 308) posting = false;
        current = *next;
    }
    return Error{"too many redirects", ErrorKind::BadReply};
}

// What the caller and its worker share. The worker completes it; the caller reads it only once
// complete and, when it leaves, unhooks its wait so that a late worker touches nothing else.
struct Exchange {
    std::mutex mutex;
    PendingWait* wait = nullptr;
    bool complete = false;
    Result<std::string> outcome = Error{"no reply yet"};
};

}  // namespace

HttpClient::HttpClient(EventPump& pump, HttpTimeouts timeouts) : m_pump(pump), m_timeouts(timeouts) {}

Result<std::string> HttpClient::post(PostProfile profile, std::string_view address, std::string_view body) {
    std::string sent(body);
    if (profile == PostProfile::Page) {  // the outside sites read GBK
        auto gbk = utf8ToGbk(body);
        if (!gbk)
            return Error{"the form text cannot be sent to the site: " + gbk.error(), ErrorKind::InvalidInput};
        sent = std::move(gbk).value();
    }
    initialiseCurl();
    const auto timeout = profile == PostProfile::Service ? m_timeouts.servicePost : m_timeouts.fetchPage;
    auto shared = std::make_shared<Exchange>();
    std::unique_ptr<PendingWait> wait = m_pump.beginWait();
    shared->wait = wait.get();
    try {
        std::thread([shared, profile, address = std::string(address), body = std::move(sent), timeout] {
            Result<std::string> outcome = exchange(profile, address, body, timeout);
            std::lock_guard lock(shared->mutex);
            shared->outcome = std::move(outcome);
            shared->complete = true;
            if (shared->wait) shared->wait->wake();
        }).detach();
    } catch (const std::system_error& error) {
        return Error{std::string("no thread for the request: ") + error.what()};
    }
    wait->run(timeout);
    std::lock_guard lock(shared->mutex);
    shared->wait = nullptr;
    if (!shared->complete && wait->cancelled()) return Error{"cancelled"};
    if (!shared->complete) return Error{"no reply within the time-out", ErrorKind::TimedOut};
    return std::move(shared->outcome);
}

Result<std::string> HttpClient::servicePost(std::string_view address, std::string_view body) {
    return post(PostProfile::Service, address, body);
}

Result<std::string> HttpClient::fetchPage(std::string_view address, std::string_view body) {
    std::string full(address);
    if (full.find_first_not_of(" \t\r\n") == std::string::npos)
        return Error{"no address is given", ErrorKind::InvalidInput};
    if (!startsWithCaseless(full, "http://") && !startsWithCaseless(full, "https://"))
        full = "http://" + full;
    return post(PostProfile::Page, full, body);
}

}  // namespace nwb::remote
