// The reference data service over cpp-httplib.
#include "server/reference_server.h"

#include <httplib.h>

#include <chrono>
#include <ctime>
#include <optional>

#include "knowledge/gbk_codec.h"
#include "remote/remote_service.h"

namespace nwb::server {
namespace {

// The value of field `name` in a form body; nothing when absent. The scrambled fields hold only
// digits, "-" and "A", so no percent-decoding is needed; anything else is refused later.
std::optional<std::string_view> formField(std::string_view body, std::string_view name) {
    std::size_t pos = 0;
    while (pos <= body.size()) {
        const std::size_t end = std::min(body.find('&', pos), body.size());
        const std::string_view pair = body.substr(pos, end - pos);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name)
            return pair.substr(equals + 1);
        pos = end + 1;
    }
    return std::nullopt;
}

std::string localTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[64];
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d:%02d", parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text;
}

// Splits "h:m:s☆々☆statement" (UTF-8); nothing when the stamp is missing or malformed.
std::optional<std::string_view> withoutStamp(std::string_view sql) {
    constexpr std::string_view marker = "☆々☆";
    const std::size_t at = sql.find(marker);
    if (at == std::string_view::npos || at > 8) return std::nullopt;
    const std::string_view stamp = sql.substr(0, at);
    int parts = 1, digits = 0;
    for (char c : stamp) {
        if (c == ':') {
            if (digits == 0) return std::nullopt;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9' && ++digits <= 2) {
            continue;
        } else {
            return std::nullopt;
        }
    }
    if (parts != 3 || digits == 0) return std::nullopt;
    return sql.substr(at + marker.size());
}

// A refusal's reason as one line of printable ASCII: what came from the request (a piece of a
// field, a column name) is quoted with every other byte written as \xHH, and cut short.
ServiceReply refuse(std::string_view reason) {
    constexpr std::size_t kMaxShown = 200;
    std::string text = "refused: ";
    for (std::size_t i = 0; i < reason.size() && i < kMaxShown; ++i) {
        const auto byte = static_cast<unsigned char>(reason[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '<' && byte != '>' && byte != '&') {
            text += static_cast<char>(byte);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
    if (reason.size() > kMaxShown) text += "...";
    return ServiceReply{true, std::move(text)};
}

// How many received statements the server keeps for selectsReceived: the latest ones only.
constexpr std::size_t kKeptSelects = 100;
// Workers that serve connections: enough that a few slow or stalled senders leave most free.
constexpr std::size_t kWorkers = 64;
// How long one read or write on a connection may stall, and an idle kept-alive connection wait.
constexpr std::chrono::seconds kStallLimit{2};

}  // namespace

ServiceReply answerRequest(std::string_view formBody, const remote::ScramblerKey& key,
                           LibraryAnswerer& library, const std::function<std::string()>& timeText) {
    const auto kindField = formField(formBody, "AC");
    if (!kindField) return refuse("no field AC");
    auto kind = remote::unscrambleText(*kindField, key);
    if (!kind) return refuse(kind.error());
    if (kind.value() == "3")
        return ServiceReply{false, utf8ToGbkLossy(timeText ? timeText() : localTimeText())};
    if (kind.value() != "2") return refuse("unknown request kind");
    const auto sqlField = formField(formBody, "SQL");
    if (!sqlField) return refuse("no field SQL");
    auto sql = remote::unscrambleText(*sqlField, key);
    if (!sql) return refuse(sql.error());
    const std::string text = gbkToUtf8(sql.value());  // split and read in UTF-8, never across a character
    const auto statement = withoutStamp(text);
    if (!statement) return refuse("no request stamp");
    auto reply = library.answer(*statement);
    if (!reply) return refuse(reply.error());
    return ServiceReply{false, utf8ToGbkLossy(reply.value())};
}

Result<std::unique_ptr<ReferenceServer>> ReferenceServer::start(const ServerOptions& options) {
    auto key = remote::parseScramblerKey(
        options.scramblerKey.empty() ? remote::kBuiltInScramblerKey : std::string_view(options.scramblerKey));
    if (!key) return Error{key.error()};
    auto library = LibraryAnswerer::open(options.library, options.notice);
    if (!library) return Error{library.error()};

    std::unique_ptr<ReferenceServer> server(new ReferenceServer);
    server->m_key = key.value();
    server->m_library = std::move(library).value();
    server->m_timeText = options.timeText;
    server->m_host = options.bindAddress;
    server->m_http = std::make_unique<httplib::Server>();
    // The address may be reused after a restart, but a port in use by another server is an error.
    server->m_http->set_socket_options([](socket_t socket) {
        int yes = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    ReferenceServer* self = server.get();
    const std::string path =
        std::string(remote::RemoteService::kFolder) + std::string(remote::RemoteService::kScriptName);
    httplib::Server& http = *server->m_http;
    http.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    http.set_read_timeout(kStallLimit);
    http.set_write_timeout(kStallLimit);
    http.set_keep_alive_timeout(kStallLimit.count());
    // Bodies larger than any request of the program are refused before they are read.
    http.set_payload_max_length(remote::RemoteService::kMaxRequestBodyBytes);
    // The body is read here rather than by the library, whose own reading of form bodies has a
    // smaller limit of its own.
    http.Post(path, [self](const httplib::Request&, httplib::Response& response,
                           const httplib::ContentReader& content) {
        std::string body;
        const bool read = content([&body](const char* data, std::size_t length) {
            if (body.size() + length > remote::RemoteService::kMaxRequestBodyBytes) return false;
            body.append(data, length);
            return true;
        });
        if (!read) {
            response.status = 413;
            response.set_content(refuse("the request body is too large or broken").body, "text/plain");
            return;
        }
        if (auto sql = formField(body, "SQL")) {
            if (auto plain = remote::unscrambleText(*sql, self->m_key)) {
                std::lock_guard lock(self->m_mutex);
                if (self->m_selects.size() >= kKeptSelects) self->m_selects.pop_front();
                self->m_selects.push_back(gbkToUtf8(plain.value()));
            }
        }
        ServiceReply reply = answerRequest(body, self->m_key, *self->m_library, self->m_timeText);
        response.status = reply.refused ? 400 : 200;
        // A refusal is plain text; an answer keeps the content type the clients know.
        response.set_content(reply.body,
                             reply.refused ? "text/plain; charset=us-ascii" : "text/html; charset=gbk");
    });
    // The library's own error replies (413 for a body over the limit, 404) get a plain text too.
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            response.set_content("refused: HTTP status " + std::to_string(response.status), "text/plain");
    });
    if (options.port == 0) {
        server->m_port = server->m_http->bind_to_any_port(options.bindAddress);
    } else if (server->m_http->bind_to_port(options.bindAddress, options.port)) {
        server->m_port = options.port;
    } else {
        server->m_port = -1;
    }
    if (server->m_port <= 0)
        return Error{"cannot listen on " + options.bindAddress + " port " + std::to_string(options.port)};
    server->m_thread = std::thread([self] { self->m_http->listen_after_bind(); });
    // stop() only reaches a server that has begun listening.
    while (!server->m_http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server;
}

ReferenceServer::~ReferenceServer() { stop(); }

std::string ReferenceServer::baseAddress() const {
    return "http://" + m_host + ":" + std::to_string(m_port) + std::string(remote::RemoteService::kFolder);
}

std::vector<std::string> ReferenceServer::selectsReceived() const {
    std::lock_guard lock(m_mutex);
    return {m_selects.begin(), m_selects.end()};
}

void ReferenceServer::wait() {
    if (m_thread.joinable()) m_thread.join();
}

void ReferenceServer::stop() {
    if (m_http) m_http->stop();
    wait();
}

}  // namespace nwb::server
