// The computer's clock and power on a Linux desktop: the clock set with clock_settime, the power
// switched off through the login manager (org.freedesktop.login1) on the system bus.
#pragma once

#include <QDBusConnection>

#include <functional>

#include "calendar_tool/system_control.h"

namespace nwb::calendar_tool_ui {

class DesktopSystemControl final : public SystemControl {
public:
    // The bus the login manager is reached on; the machine's system bus unless a test gives one.
    using BusConnector = std::function<QDBusConnection()>;
    explicit DesktopSystemControl(BusConnector systemBus = &QDBusConnection::systemBus)
        : m_systemBus(std::move(systemBus)) {}

    Status setLocalTime(const CivilDateTime& moment) override;
    // Asks logind to power off without an interactive question; fails with logind's reason (no
    // system bus, not allowed by the policy).
    Status powerOff() override;
    CivilDateTime now() const override { return currentLocalTime(); }

private:
    BusConnector m_systemBus;
};

}  // namespace nwb::calendar_tool_ui
