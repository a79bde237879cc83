// The plain blocking wait.
#include "remote/event_pump.h"

#include <condition_variable>
#include <mutex>

namespace nwb::remote {
namespace {

class BlockingWait final : public PendingWait {
public:
    void wake() override {
        std::lock_guard lock(m_mutex);
        m_woken = true;
        m_changed.notify_all();
    }
    void run(std::chrono::milliseconds timeout) override {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, timeout, [this] { return m_woken; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_woken = false;
};

class BlockingPump final : public EventPump {
public:
    std::unique_ptr<PendingWait> beginWait() override { return std::make_unique<BlockingWait>(); }
};

}  // namespace

EventPump& blockingPump() {
    static BlockingPump pump;
    return pump;
}

}  // namespace nwb::remote
