// Turns the window manager's focus signal into the names the analytics reports use.
#pragma once

#include "core/analytics/feature_analytics_services.h"

namespace plumerin {

class SignalBus;

class WindowFocusReports final : public IWindowFocusReports {
public:
    explicit WindowFocusReports(SignalBus& bus) : _bus(bus) {}
    ScopedConnection SubscribeFocused(Handler handler) override;

private:
    SignalBus& _bus;
};

}  // namespace plumerin
