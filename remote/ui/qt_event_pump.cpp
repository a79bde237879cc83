// A nested QEventLoop per wait, woken by a queued call from the worker.
#include "remote/ui/qt_event_pump.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <vector>

namespace nwb::remote_ui {
namespace {

class QtWait;

}  // namespace

// The waits now running, used on the window thread only.
struct QtEventPump::Waits {
    std::vector<QtWait*> running;
};

namespace {

class QtWait final : public remote::PendingWait {
public:
    explicit QtWait(std::shared_ptr<QtEventPump::Waits> waits) : m_waits(std::move(waits)) {}
    void wake() override {
        m_woken = true;
        // Queued to the waiting thread; dropped by Qt if the loop is gone by then.
        QMetaObject::invokeMethod(
            &m_loop, [this] { m_loop.quit(); }, Qt::QueuedConnection);
    }
    void run(std::chrono::milliseconds timeout) override {
        if (m_woken) return;
        QTimer deadline;
        deadline.setSingleShot(true);
        deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&deadline, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        deadline.start(timeout);
        m_waits->running.push_back(this);
        m_loop.exec();
        std::erase(m_waits->running, this);
    }
    bool cancelled() const override { return m_cancelled; }
    void cancel() {
        m_cancelled = true;
        m_loop.quit();
    }

private:
    std::shared_ptr<QtEventPump::Waits> m_waits;
    QEventLoop m_loop;
    std::atomic<bool> m_woken{false};
    bool m_cancelled = false;
};

}  // namespace

QtEventPump::QtEventPump() : m_waits(std::make_shared<Waits>()) {}
QtEventPump::~QtEventPump() = default;

std::unique_ptr<remote::PendingWait> QtEventPump::beginWait() { return std::make_unique<QtWait>(m_waits); }

void QtEventPump::cancelLatestWait() {
    if (!m_waits->running.empty()) m_waits->running.back()->cancel();
}

}  // namespace nwb::remote_ui
