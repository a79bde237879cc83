// A bare HTTP server on 127.0.0.1 for the client tests: it keeps each request exactly as its bytes
// arrived (so header order can be checked) and answers with a fixed reply, late, or never.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nwb::test {

class RawHttpServer {
public:
    // `reply` is sent whole after `delay`; a negative delay never replies (the connection stays
    // open until the server goes).
    explicit RawHttpServer(std::string reply, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
        : m_reply(std::move(reply)), m_delay(delay) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(m_listener, 8);
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~RawHttpServer() {
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    std::string address(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    std::vector<std::string> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    bool readable(int socket, int milliseconds) {
        pollfd entry{socket, POLLIN, 0};
        return ::poll(&entry, 1, milliseconds) > 0;
    }
    void serve() {
        while (!m_stopping) {
            if (!readable(m_listener, 20)) continue;
            const int connection = ::accept(m_listener, nullptr, nullptr);
            if (connection < 0) continue;
            std::string request = readRequest(connection);
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(request);
            }
            const auto replyAt = std::chrono::steady_clock::now() + m_delay;
            while (!m_stopping && (m_delay.count() < 0 || std::chrono::steady_clock::now() < replyAt))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (!m_stopping) ::send(connection, m_reply.data(), m_reply.size(), MSG_NOSIGNAL);
            ::close(connection);
        }
    }
    // The head up to the blank line, then as many body bytes as Content-Length says.
    std::string readRequest(int connection) {
        std::string data;
        char buffer[4096];
        std::size_t headEnd = std::string::npos;
        std::size_t wanted = 0;
        while (!m_stopping && readable(connection, 2000)) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            data.append(buffer, static_cast<std::size_t>(n));
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t field = data.find("\r\nContent-Length: ");
                if (field != std::string::npos && field < headEnd)
                    wanted = std::stoul(data.substr(field + 18));
            }
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) break;
        }
        return data;
    }

    std::string m_reply;
    std::chrono::milliseconds m_delay;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
};

// A whole HTTP/1.1 reply with `status` and `body`.
inline std::string httpReply(const std::string& body, const std::string& status = "200 OK",
                             const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

}  // namespace nwb::test
