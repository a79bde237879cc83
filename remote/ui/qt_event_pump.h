// The desktop program's wait for an HTTP exchange: a nested event loop, so that the window keeps
// painting, timers tick and other handlers run until the worker is done or the time-out passes.
#pragma once

#include "remote/event_pump.h"

namespace nwb::remote_ui {

// Waits on the thread that calls it, which must run a Qt event loop (the window thread).
class QtEventPump final : public remote::EventPump {
public:
    std::unique_ptr<remote::PendingWait> beginWait() override;
};

}  // namespace nwb::remote_ui
