// Connecting the service at start-up.
#include "remote/ui/remote_session.h"

#include <QTimer>

namespace nwb::remote_ui {
namespace {

// The clock's one-second timer, owned by the session.
class WindowClockTicker final : public remote::ClockTicker {
public:
    explicit WindowClockTicker(QObject& owner) : m_owner(owner) {}
    bool start(std::function<void()> tick) override {
        auto* timer = new QTimer(&m_owner);
        timer->setObjectName(QStringLiteral("服务器时钟"));
        timer->setInterval(1000);
        QObject::connect(timer, &QTimer::timeout, &m_owner, std::move(tick));
        timer->start();
        return timer->isActive();
    }

private:
    QObject& m_owner;
};

}  // namespace

RemoteSession::RemoteSession(RemoteSettings settings, QObject* parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_http(std::make_unique<remote::HttpClient>(m_pump, m_settings.timeouts)),
      m_service(std::make_unique<remote::RemoteService>(*m_http)) {
    setObjectName(QStringLiteral("远程数据服务"));
}

RemoteSession::~RemoteSession() = default;

ConnectResult RemoteSession::prepare() {
    if (m_settings.host.empty()) return m_result = ConnectResult::Offline;
    if (!m_service->setScramblerKey(m_settings.scramblerKey)) return m_result = ConnectResult::BadKey;
    m_service->setServiceAddress(remote::RemoteService::baseAddressOfHost(m_settings.host),
                                 m_settings.script);
    return m_result = ConnectResult::Unreachable;
}

ConnectResult RemoteSession::connect() {
    if (prepare() != ConnectResult::Unreachable) return m_result;
    WindowClockTicker ticker(*this);
    const Status answered = m_service->connectService(
        remote::RemoteService::baseAddressOfHost(m_settings.host), m_settings.script, &ticker);
    return m_result = answered ? ConnectResult::Connected : ConnectResult::Unreachable;
}

}  // namespace nwb::remote_ui
