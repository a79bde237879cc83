// The computer's clock and power on a Linux desktop: the clock set with clock_settime, the power
// switched off through the login manager (org.freedesktop.login1) on the system bus.
#pragma once

#include "extras/system_control.h"

namespace nwb::extras_ui {

class DesktopSystemControl final : public SystemControl {
public:
    Status setLocalTime(const CivilDateTime& moment) override;
    // Asks logind to power off without an interactive question; fails with logind's reason (no
    // system bus, not allowed by the policy).
    Status powerOff() override;
    CivilDateTime now() const override { return currentLocalTime(); }
};

}  // namespace nwb::extras_ui
