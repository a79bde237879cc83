// HTTP form posts for the remote data service and the online lookups, each run on a worker thread
// of its own while the caller waits through an EventPump.
//
// Both posts send HTTP/1.1 straight to the host (never through a proxy, never from a cache) with
// the fixed headers of the program, follow redirects, and share one cookie store across the
// process. A connection must be made within kConnectTimeout, and a reply larger than
// kMaxReplyBytes is a failure. For outside pages the status of a reply is not looked at: the body
// of any reply, an error page included, is the result. The service's posts take only a 200 reply,
// and a redirect to anything but http or https is a failure.
//
// Text: the outside sites speak GBK. A page post sends its body (UTF-8) in GBK and gives the page
// as UTF-8, converted once on arrival (a page whose Content-Type declares charset=utf-8 is taken as
// it is). The service's posts carry bytes both ways: RemoteService converts at its own edge.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "remote/event_pump.h"

namespace nwb::remote {

// How long making the connection may take, for either kind of post.
inline constexpr std::chrono::milliseconds kConnectTimeout{5'000};

// The largest reply body kept; a larger one ends the post as Failed (far above any reply of the
// data service or of an outside page the program reads).
inline constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;

// How long each post may take in all. Tests shorten them.
struct HttpTimeouts {
    std::chrono::milliseconds servicePost{90'000};  // the remote data service
    std::chrono::milliseconds fetchPage{60'000};    // outside pages
};

// The text fetchPage gives on a time-out (UTF-8).
const std::string& fetchPageTimeoutText();

// How one post ended, for callers that report the reason (the command line).
enum class PostEnd {
    Answered,  // a reply came; `body` holds it (perhaps empty), `status` its HTTP status
    Failed,    // no usable reply: bad address, refused connection, broken transfer, a wait the
               // caller cancelled ("cancelled"), a reply over kMaxReplyBytes, a page post whose
               // body holds a character GBK cannot hold, or for the service a status other than
               // 200 or a redirect off http and https; `error` says why
    TimedOut,  // the time-out passed first; a late reply is thrown away
};
struct PostOutcome {
    PostEnd end = PostEnd::Failed;
    std::string body;   // when Answered: the reply body (a page as UTF-8, a service reply as bytes)
    std::string error;  // one line for a person (UTF-8) when not Answered
    long status = 0;    // the last reply's HTTP status, when one came
};

// Which of the two request profiles a post uses (agent name, Accept list, time-out, redirects).
enum class PostProfile { Service, Page };

class HttpClient {
public:
    // `pump` must outlive the client. Callable from one thread at a time per pump; posts may nest
    // (a handler run by the pump may post again).
    explicit HttpClient(EventPump& pump = blockingPump(), HttpTimeouts timeouts = {});

    // Posts `body` to the service's request address; the reply body, or empty bytes when the post
    // fails or times out (post() gives the reason).
    std::string servicePost(std::string_view address, std::string_view body);

    // Posts `body` to an outside page ("http://" is put in front of an address without a scheme);
    // the page as UTF-8, empty for a blank address or a failure, fetchPageTimeoutText() on a
    // time-out. A redirect from a plain address to an https one is not followed: the redirect
    // reply's own body is the result.
    std::string fetchPage(std::string_view address, std::string_view body);

    // The post itself, with the reason when there is no reply. `address` is used as given; for
    // PostProfile::Page the body is UTF-8 text, sent in GBK, and the page comes back as UTF-8.
    PostOutcome post(PostProfile profile, std::string_view address, std::string_view body);

private:
    EventPump& m_pump;
    HttpTimeouts m_timeouts;
};

}  // namespace nwb::remote
