/*
 * Starts app events unless they are already initialized, in which case activation is skipped too;
 * otherwise the callback activates the app once initialization has succeeded.
 */
#include "core/analytics/facebook_controller.h"

#include "engine/base/log.h"
#include "engine/services/analytics/event_providers.h"

namespace plumerin {

void FacebookController::Initialize() {
    if (_appEvents.IsInitialized()) return;
    // Captures the provider rather than this controller, so a late callback does not depend on the
    // controller's lifetime.
    _appEvents.Initialize([&appEvents = _appEvents] {
        if (appEvents.IsInitialized())
            appEvents.ActivateApp();
        else
            LogWarning("[Facebook]: Failed to Initialize the Facebook SDK");
    });
}

}  // namespace plumerin
