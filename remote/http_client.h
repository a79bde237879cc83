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

#include "knowledge/result.h"
#include "remote/event_pump.h"

namespace nwb::remote {

// How long making the connection may take, for either kind of post.
inline constexpr std::chrono::milliseconds kConnectTimeout{5'000};

// The largest reply body kept; a larger one ends the post as BadReply (far above any reply of the
// data service or of an outside page the program reads).
inline constexpr std::size_t kMaxReplyBytes = 8 * 1024 * 1024;

// How long each post may take in all. Tests shorten them.
struct HttpTimeouts {
    std::chrono::milliseconds servicePost{90'000};  // the remote data service
    std::chrono::milliseconds fetchPage{60'000};    // outside pages
};

// How a post fails (the error's kind): InvalidInput for an address that is not http or https, or
// a page post whose body holds a character GBK cannot hold; Network when the host cannot be
// reached or the transfer broke; TimedOut when the time-out passed first (a late reply is thrown
// away); BadReply for a reply over kMaxReplyBytes, too many redirects, or for the service a status
// other than 200 or a redirect off http and https; Failed for a wait the caller cancelled
// ("cancelled") or no thread for the request. The message is one line for a person (UTF-8).

// Which of the two request profiles a post uses (agent name, Accept list, time-out, redirects).
enum class PostProfile { Service, Page };

class HttpClient {
public:
    // `pump` must outlive the client. Call from one thread at a time per pump (the desktop program:
    // the GUI thread); posts may nest (a handler run by the pump may post again). Each post runs on
    // a worker thread of its own while the caller waits.
    explicit HttpClient(EventPump& pump = blockingPump(), HttpTimeouts timeouts = {});

    // Posts `body` to the service's request address; the reply body (bytes, perhaps empty), or
    // why there is none.
    Result<std::string> servicePost(std::string_view address, std::string_view body);

    // Posts `body` to an outside page ("http://" is put in front of an address without a scheme;
    // a blank address is InvalidInput); the page as UTF-8, perhaps empty, or why there is none. A
    // redirect from a plain address to an https one is not followed: the redirect reply's own body
    // is the result.
    Result<std::string> fetchPage(std::string_view address, std::string_view body);

    // The post itself. `address` is used as given; for PostProfile::Page the body is UTF-8 text,
    // sent in GBK, and the page comes back as UTF-8. For a page the status of the reply is not
    // looked at.
    Result<std::string> post(PostProfile profile, std::string_view address, std::string_view body);

private:
    EventPump& m_pump;
    HttpTimeouts m_timeouts;
};

}  // namespace nwb::remote
