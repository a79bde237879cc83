// HTTP form posts for the remote data service and the online lookups, each run on a worker thread
// of its own while the caller waits through an EventPump.
//
// Both posts send HTTP/1.1 straight to the host (never through a proxy, never from a cache) with
// the fixed headers of the program, follow redirects, and share one cookie store across the
// process. The status of a reply is not looked at: the body of any reply, an error page included,
// is the result, as bytes (the callers read it as GBK).
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "remote/event_pump.h"

namespace nwb::remote {

// How long each post may take in all. Tests shorten them.
struct HttpTimeouts {
    std::chrono::milliseconds servicePost{90'000};  // the remote data service
    std::chrono::milliseconds fetchPage{60'000};    // outside pages
};

// The GBK text fetchPage gives on a time-out.
const std::string& fetchPageTimeoutText();

// How one post ended, for callers that report the reason (the command line).
enum class PostEnd {
    Answered,  // a reply came; `body` holds it (perhaps empty)
    Failed,    // no reply: bad address, refused connection, broken transfer; `error` says why
    TimedOut,  // the time-out passed first; a late reply is thrown away
};
struct PostOutcome {
    PostEnd end = PostEnd::Failed;
    std::string body;   // the reply body's bytes when Answered
    std::string error;  // one line for a person (UTF-8) when not Answered
};

// Which of the two request profiles a post uses (agent name, Accept list, time-out, redirects).
enum class PostProfile { Service, Page };

class HttpClient {
public:
    // `pump` must outlive the client. Callable from one thread at a time per pump; posts may nest
    // (a handler run by the pump may post again).
    explicit HttpClient(EventPump& pump = blockingPump(), HttpTimeouts timeouts = {});

    // Posts `body` to the service's request address; the reply body, or empty bytes when the post
    // fails or times out.
    std::string servicePost(std::string_view address, std::string_view body);

    // Posts `body` to an outside page ("http://" is put in front of an address without a scheme);
    // the reply body, empty bytes for a blank address or a failure, fetchPageTimeoutText() on a
    // time-out. A redirect from a plain address to an https one is not followed: the redirect
    // reply's own body is the result.
    std::string fetchPage(std::string_view address, std::string_view body);

    // The post itself, with the reason when there is no reply. `address` is used as given.
    PostOutcome post(PostProfile profile, std::string_view address, std::string_view body);

private:
    EventPump& m_pump;
    HttpTimeouts m_timeouts;
};

}  // namespace nwb::remote
