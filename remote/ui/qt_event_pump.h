// The desktop program's wait for an HTTP exchange: a nested event loop, so that the window keeps
// painting, timers tick and other handlers run until the worker is done or the time-out passes.
// Waits run on the GUI thread; only PendingWait::wake is called from the worker thread.
#pragma once

#include <memory>

#include "remote/event_pump.h"

namespace nwb::remote_ui {

// Waits on the thread that calls it, which must run a Qt event loop (the window thread).
class QtEventPump final : public remote::EventPump {
public:
    QtEventPump();
    ~QtEventPump() override;
    std::unique_ptr<remote::PendingWait> beginWait() override;

    // Ends the latest wait now running, the innermost when waits nest (the user cancelled that
    // request): it returns at once and says it was cancelled; the waits around it go on. Call on
    // the waiting (window) thread, for example from a handler the wait runs.
    void cancelLatestWait();

    struct Waits;

private:
    std::shared_ptr<Waits> m_waits;
};

}  // namespace nwb::remote_ui
