// A nested QEventLoop per wait, woken by a queued call from the worker.
#include "remote/ui/qt_event_pump.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>

namespace nwb::remote_ui {
namespace {

class QtWait final : public remote::PendingWait {
public:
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
        m_loop.exec();
    }

private:
    QEventLoop m_loop;
    std::atomic<bool> m_woken{false};
};

}  // namespace

std::unique_ptr<remote::PendingWait> QtEventPump::beginWait() { return std::make_unique<QtWait>(); }

}  // namespace nwb::remote_ui
