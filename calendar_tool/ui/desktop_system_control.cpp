// Setting the clock and powering off on the real machine.
#include "calendar_tool/ui/desktop_system_control.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace nwb::calendar_tool_ui {

Status DesktopSystemControl::setLocalTime(const CivilDateTime& moment) {
    return setLocalClock(
        moment, [](clockid_t clock, const timespec* value) { return ::clock_settime(clock, value); });
}

Status DesktopSystemControl::powerOff() {
    QDBusConnection bus = m_systemBus();
    if (!bus.isConnected()) return Error{"无法连接系统总线，不能关闭计算机。"};
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PowerOff"));
    call << false;  // not interactive: nobody may be at the computer when the time comes
    const QDBusMessage reply = bus.call(call);
    if (reply.type() == QDBusMessage::ErrorMessage)
        return Error{"系统拒绝关闭计算机：" + reply.errorMessage().toStdString()};
    return {};
}

}  // namespace nwb::calendar_tool_ui
