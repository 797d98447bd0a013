// The start-up steps that send analytics from command sequences.
#pragma once

#include "engine/di/command.h"

namespace plumerin {

// Forward declarations are enough here because the commands only hold references; the source file
// includes the full types before it calls them.
class FrameScheduler;
class IAppLoadingAnalyticsService;

class UpdateLoadingStartedTimeCommand final : public Command {
public:
    // The service is kept by reference and not owned, so it must outlive the command.
    explicit UpdateLoadingStartedTimeCommand(IAppLoadingAnalyticsService& loading) : _loading(loading) {}

protected:
    Task<void> Execute() override;

private:
    IAppLoadingAnalyticsService& _loading;
};

// "splashscreen_end" with the seconds since the game started.
class SendAppLaunchAnalyticsEventCommand final : public Command {
public:
    SendAppLaunchAnalyticsEventCommand(IAppLoadingAnalyticsService& loading, FrameScheduler& scheduler)
        : _loading(loading), _scheduler(scheduler) {}

protected:
    Task<void> Execute() override;

private:
    IAppLoadingAnalyticsService& _loading;
    // Kept rather than a time value, so that the time is taken when Execute runs and not when the
    // command is built.
    FrameScheduler& _scheduler;
};

class SendLoadingStartedAnalyticsEventCommand final : public Command {
public:
    explicit SendLoadingStartedAnalyticsEventCommand(IAppLoadingAnalyticsService& loading) : _loading(loading) {}

protected:
    Task<void> Execute() override;

private:
    IAppLoadingAnalyticsService& _loading;
};

// Pairs with SendLoadingStartedAnalyticsEventCommand; neither command checks that the other has
// run, so the order rests with the sequence that holds them.
class SendLoadingEndedAnalyticsEventCommand final : public Command {
public:
    explicit SendLoadingEndedAnalyticsEventCommand(IAppLoadingAnalyticsService& loading) : _loading(loading) {}

protected:
    Task<void> Execute() override;

private:
    IAppLoadingAnalyticsService& _loading;
};

}  // namespace plumerin
