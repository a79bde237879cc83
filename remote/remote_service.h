// The client of the remote data service: scrambled form posts of select queries and server-time
// requests, the server clock that stamps every query, and the update check.
//
// Selects go to the service over HTTP; with no service address every request fails (offline, the
// program reads its built-in poem library directly). Every operation runs on the caller's thread
// (the desktop program: the GUI thread), one thread at a time; requests may nest while the
// HttpClient's pump runs events.
//
// Failures are values: a statement that cannot be sent is InvalidInput; a post that fails keeps the
// HttpClient's kind (Network, TimedOut, BadReply, ...); an empty reply or one starting with -1 (the
// service's "cannot serve") is BadReply; no service address is Failed.
//
// Text: callers give and get UTF-8. The service's protocol is GBK: a statement is converted to GBK
// just before it is scrambled (a character GBK cannot hold fails the query, naming it), and a reply
// is converted to UTF-8 as it arrives, before it is split at its separators.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "knowledge/result.h"
#include "remote/http_client.h"
#include "remote/scrambler.h"
#include "remote/select_reply.h"
#include "remote/select_statement.h"
#include "remote/server_clock.h"

namespace nwb::remote {

// Starts the one-second tick of the server clock; the desktop program gives a window timer.
class ClockTicker {
public:
    virtual ~ClockTicker() = default;
    // Calls `tick` once a second from now on, on the caller's thread; false when no timer could be
    // started.
    virtual bool start(std::function<void()> tick) = 0;
};

// The request kinds, sent as the text of their number.
enum class RequestKind { Select = 2, ServerTime = 3 };

// What the update check found.
enum class UpdateState {
    NoAnswer,    // the service named no version (no reply, no row): nothing can be said
    UpToDate,    // the service names this program's own version
    NewerExists  // the service names another version
};
struct UpdateCheck {
    UpdateState state = UpdateState::NoAnswer;
    std::string latestVersion;  // as the service wrote it
};

// The last three characters of a version text: "1.0.1.0" gives "1.0".
std::string versionTail(std::string_view fileVersion);
// The program's own version ("major.minor.patch.tweak") and its tail.
std::string_view ownFileVersion();
std::string ownVersionTail();

class RemoteService {
public:
    static constexpr std::string_view kScriptName = "namedata.asp";
    static constexpr std::string_view kFolder = "/shujuku/";
    // The largest request body: a statement of kMaxStatementChars scrambled (at most seven bytes,
    // "-32768A", for each of its characters), its stamp and the field names. The service refuses
    // larger bodies.
    static constexpr std::size_t kMaxRequestBodyBytes = 64 * 1024;

    // `http` must outlive the service.
    explicit RemoteService(HttpClient& http);

    // The scrambler key; an empty text means the built-in key. A malformed key is refused (the
    // key in use stays as it was) with the reason.
    Status setScramblerKey(std::string_view key);

    // Stores the address (a "/" is appended when missing) and the script name, without asking the
    // service anything yet: selects go to that address from now on.
    void setServiceAddress(std::string_view baseAddress, std::string_view scriptName);

    // Stores the address (a "/" is appended when missing) and the script name, asks the server's
    // time and, when it answered, starts the clock with `ticker` (may be null: the clock then stays
    // where the second reading put it). Succeeds when the service answered (a reply that is not
    // empty and does not start with -1) and the ticker started; else why not.
    Status connectService(std::string_view baseAddress, std::string_view scriptName, ClockTicker* ticker);

    // "http://" + host + "/shujuku/": the base address of a service host ("host" or "host:port").
    static std::string baseAddressOfHost(std::string_view host);

    // The statement for a table, a field (empty: all fields) and a condition (empty: all rows);
    // the texts are joined unchanged.
    static std::string buildSelect(std::string_view table, std::string_view field,
                                   std::string_view condition);

    // The clock's "h:m:s" without leading zeros, then "☆々☆".
    std::string requestStamp() const;

    // The form body of a request; `statement` (UTF-8) is used for a select only, stamped and
    // scrambled in its GBK form. Fails, naming it, on a character GBK cannot hold.
    Result<std::string> requestBody(RequestKind kind, std::string_view statement = {}) const;

    // The whole reply of a select query (UTF-8), or why there is none: a statement longer than
    // kMaxStatementChars or holding a character GBK cannot hold, a failed post (see HttpClient),
    // an empty reply or one starting with -1, no service address.
    Result<std::string> selectReply(std::string_view table, std::string_view field,
                                    std::string_view condition);

    // The row values of a select query (countedReplyValues of its reply). Fails when no reply
    // came or the reply is no row list, so that a failed read is told apart from a query without
    // rows.
    Result<std::vector<std::string>> remoteRows(std::string_view table, std::string_view field,
                                                std::string_view condition);

    // The first value of a select reply (empty when the reply holds none), or why no reply came
    // (as selectReply).
    Result<std::string> remoteValue(std::string_view table, std::string_view field,
                                    std::string_view condition,
                                    std::string_view separator = replySeparator());

    // The reply of a server-time request (UTF-8), or why there is none (as selectReply).
    Result<std::string> serverTime();

    // Asks the service for the latest version and compares it with `ownTail` as text. No
    // version named (no reply, no row, an empty value) is NoAnswer, never "outdated".
    UpdateCheck checkForUpdate(std::string_view ownTail = ownVersionTail());

    // The download page of the latest version, as the service names it (empty when it names
    // none), or why no reply came.
    Result<std::string> downloadPage();

    // The request address (base address + script name); empty before connectService.
    std::string requestAddress() const {
        return m_baseAddress.empty() ? std::string() : m_baseAddress + m_script;
    }
    bool hasServiceAddress() const { return !m_baseAddress.empty(); }

    ServerClock& clock() { return m_clock; }
    const ServerClock& clock() const { return m_clock; }

private:
    Result<std::string> post(std::string_view body);

    HttpClient& m_http;
    ScramblerKey m_key;
    std::string m_baseAddress;
    std::string m_script{kScriptName};
    ServerClock m_clock;
};

}  // namespace nwb::remote
