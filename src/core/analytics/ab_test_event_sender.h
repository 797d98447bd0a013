// Reports the player's test group from remote configuration once, and again only when the group changes.
#pragma once

#include "core/analytics/feature_analytics_services.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "engine/base/record.h"
#include "engine/di/command.h"

#include <string>

namespace plumerin {

class Preferences;

struct ABTestGroupInfo {
    std::string TestGroupName;
    PLUMERIN_RECORD(ABTestGroupInfo, TestGroupName)
};

class ABTestEventSender {
public:
    static constexpr std::string_view Key = "AB_Test_Group";

    ABTestEventSender(IRemoteConfigsLoader& configs, IABTestAnalyticsService& analytics, Preferences& preferences)
        : _configs(configs), _analytics(analytics), _preferences(preferences) {}

    // Sends nothing and stores nothing when remote configuration has no test group.
    Task<void> SendABTestWhenDataLoaded();

private:
    IRemoteConfigsLoader& _configs;
    IABTestAnalyticsService& _analytics;
    Preferences& _preferences;
};

// Starts the report and lets start-up go on at once.
class SendABTestGroupAnalyticsEventCommand final : public Command {
public:
    explicit SendABTestGroupAnalyticsEventCommand(ABTestEventSender& sender) : _sender(sender) {}

protected:
    Task<void> Execute() override {
        Detach(_sender.SendABTestWhenDataLoaded());
        return CompletedTask();
    }

private:
    ABTestEventSender& _sender;
};

}  // namespace plumerin
