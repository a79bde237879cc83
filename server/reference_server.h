// The reference data service: answers the program's scrambled form posts (server time and select
// queries) over HTTP from a library database file. Users host their own service with it
// (`nwb serve`), and the tests talk to it on 127.0.0.1.
//
// The protocol is GBK: a request's statement is unscrambled into GBK and converted to UTF-8 before
// it is read; the library (UTF-8, as SQLite stores it) answers in UTF-8, and the reply is sent in
// GBK ("text/html; charset=gbk"), a character GBK cannot hold as "?".
//
// Threads: a ReferenceServer is started, stopped and waited for by one controlling thread; requests
// are answered on the server's own threads; selectsReceived() may be called from any thread.
// answerRequest is callable from any thread.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "knowledge/result.h"
#include "remote/scrambler.h"
#include "server/library_answerer.h"

namespace httplib {
class Server;
}

namespace nwb::server {

struct ServerOptions {
    std::string bindAddress = "127.0.0.1";  // where to listen; 0.0.0.0 for every interface
    int port = 0;                           // 0: any free port (see ReferenceServer::port)
    std::filesystem::path library;          // SQLite file with the tables sys, zuo and/or poem
    std::string scramblerKey;               // the key the clients scramble with; empty: built-in
    UpdateNotice notice;                    // the sys rows when the library has no sys table
    // The server's date and time as replied to a time request (UTF-8; sent in GBK); empty: the
    // local time as "YYYY-M-D H:MM:SS".
    std::function<std::string()> timeText;
};

// The reply to one request body, as sent (GBK). Kind 3 (time): the date and time. Kind 2 (select):
// the request stamp "h:m:s☆々☆" and one accepted select statement give the library's reply.
// `refused` is set for anything else, and the reply then says why (printable ASCII without markup
// characters, quoting at most a short piece of the request, no separator).
struct ServiceReply {
    bool refused = false;
    std::string body;
};
ServiceReply answerRequest(std::string_view formBody, const remote::ScramblerKey& key,
                           LibraryAnswerer& library, const std::function<std::string()>& timeText);

class ReferenceServer {
public:
    // Opens the library, binds the port and serves on a thread of its own until stop() or
    // destruction. Fails with the reason (bad key, library, port in use).
    static Result<std::unique_ptr<ReferenceServer>> start(const ServerOptions& options);
    ~ReferenceServer();

    int port() const { return m_port; }
    // "http://<bind address>:<port>/shujuku/": what the client is given as the base address.
    std::string baseAddress() const;
    // The latest unscrambled SQL fields received (stamp and statement as UTF-8; the last hundred),
    // for tests and the log.
    std::vector<std::string> selectsReceived() const;

    // Blocks until the server stops.
    void wait();
    void stop();

private:
    ReferenceServer() = default;

    std::unique_ptr<httplib::Server> m_http;
    std::unique_ptr<LibraryAnswerer> m_library;
    remote::ScramblerKey m_key{};
    std::function<std::string()> m_timeText;
    std::string m_host;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_selects;
};

}  // namespace nwb::server
