/*
 * Two components, one for focus and one for pause, connect to the application's events in
 * Construct and turn each report into a log line followed by a signal on the bus.
 */
#include "core/app_state/application_state_informers.h"

#include "core/app_state/application_signals.h"
#include "core/tools/string_log.h"
#include "engine/base/log.h"
#include "engine/platform/application_state.h"

namespace plumerin {

void ApplicationFocusStateInformer::Construct(SignalBus& bus, ApplicationState& application) {
    // Stored before the connection is made, so that a report finds the bus in place.
    _bus = &bus;
    // The lambda holds a bare this, so the connection is a scoped member that lasts no longer than
    // the component.
    _connection = application.FocusChanged.Connect([this](bool focused) { OnApplicationFocus(focused); });
}

void ApplicationFocusStateInformer::OnApplicationFocus(bool hasFocus) {
    // The handler is public and may be called before Construct; such a report is dropped without a
    // log line.
    if (!_bus) return;
    if (hasFocus) {
        LogInfo(StringLog::ToGreen("App Focused"));
        _bus->Fire(ApplicationFocusGainedSignal{});
    } else {
        LogInfo(StringLog::ToYellow("App lost focus"));
        _bus->Fire(ApplicationFocusLostSignal{});
    }
}

void ApplicationPauseStateInformer::Construct(SignalBus& bus, ApplicationState& application) {
    _bus = &bus;
    _connection = application.PauseChanged.Connect([this](bool paused) { OnApplicationPause(paused); });
}

void ApplicationPauseStateInformer::OnApplicationPause(bool paused) {
    if (!_bus) return;
    if (paused) {
        LogInfo(StringLog::ToYellow("App sent into background"));
        _bus->Fire(ApplicationInBackgroundSignal{});
    } else {
        LogInfo(StringLog::ToGreen("App went into foreground"));
        _bus->Fire(ApplicationInForegroundSignal{});
    }
}

}  // namespace plumerin
