/*
 * Each command makes one synchronous call on the loading analytics service and returns an already
 * completed task, so nothing here suspends.
 */
#include "core/analytics/analytics_commands.h"

#include "core/analytics/feature_analytics_services.h"
#include "engine/async/scheduler.h"

namespace plumerin {

Task<void> UpdateLoadingStartedTimeCommand::Execute() {
    _loading.UpdateLoadingStartedTime();
    return CompletedTask();
}

Task<void> SendAppLaunchAnalyticsEventCommand::Execute() {
    // The clock is read when the command runs, so the reported time depends on the command's place
    // in its sequence.
    _loading.PushSplashScreenEnd(_scheduler.Now());
    return CompletedTask();
}

Task<void> SendLoadingStartedAnalyticsEventCommand::Execute() {
    _loading.PushLoadingStart();
    return CompletedTask();
}

Task<void> SendLoadingEndedAnalyticsEventCommand::Execute() {
    _loading.PushLoadingEnd();
    return CompletedTask();
}

}  // namespace plumerin
