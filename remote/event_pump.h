// How a caller waits for an HTTP exchange that runs on a worker thread: the desktop program keeps
// dispatching window events meanwhile, the command line simply blocks.
#pragma once

#include <chrono>
#include <memory>

namespace nwb::remote {

// One wait of one request. Made on the caller's thread before the worker starts.
class PendingWait {
public:
    virtual ~PendingWait() = default;
    // Called once from the worker thread when its record is complete. Thread-safe; may come before
    // run() has started, and never comes after the wait object is destroyed.
    virtual void wake() = 0;
    // On the caller's thread: returns after wake() or when `timeout` has passed, whichever is
    // first, running the caller's own events meanwhile. Sleeps between events; never spins.
    virtual void run(std::chrono::milliseconds timeout) = 0;
    // True when the wait ended because the caller's side cancelled it (the user), not because the
    // worker finished or the time-out passed.
    virtual bool cancelled() const { return false; }
};

class EventPump {
public:
    virtual ~EventPump() = default;
    virtual std::unique_ptr<PendingWait> beginWait() = 0;
};

// A pump with no events of its own: the caller's thread sleeps on a condition variable.
EventPump& blockingPump();

}  // namespace nwb::remote
