// The daily rewards: which free and which rewarded-ad items may be collected now, the record of collections, the
// feature's availability by level, and the home pop-up that opens the window by itself. Every time is the
// corrected real time; a calendar day is a universal one.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "core/tools/functionality_availability.h"
#include "engine/di/signal_bus.h"
#include "progression/daily_rewards/daily_rewards_configs.h"
#include "ui/automatic_actions/automatic_sequence_action.h"

#include <memory>
#include <string>
#include <string_view>

namespace plumerin {

class IDailyRewardsAnalyticsService;
class ILevelDataHandler;
class IRealTimeProvider;
class OnDemandConfigLoader;
class UIHandler;

struct FreeDailyRewardClaimedSignal : Signal {};
struct PaidDailyRewardClaimedSignal : Signal {};

class IDailyRewardsHandler {
public:
    virtual ~IDailyRewardsHandler() = default;
    virtual bool AreDailyRewardsAvailable() const = 0;
    virtual const DailyRewardsSavedInfo& SavedInfo() const = 0;
    // Empty lists while a configuration cannot be loaded; the next call tries again.
    virtual const FreeDailyRewardsConfig& GetFreeDailyRewardsInfo() = 0;
    virtual const PaidDailyRewardsConfig& GetPaidDailyRewardsInfo() = 0;
    virtual void MarkFreeDailyRewardItemAsCollected(const std::string& id) = 0;
    virtual void MarkPaidDailyRewardItemAsCollected(const std::string& id) = 0;
    // The next universal midnight of real time.
    virtual DateTime GetResetTime() = 0;
    virtual void EnableDailyRewardsWindowAutoOpening(bool enable) = 0;
};

class IFreeDailyRewardsInfoProvider {
public:
    virtual ~IFreeDailyRewardsInfoProvider() = default;
    virtual bool FreeDailyRewardWithIDIsAvailable(std::string_view id) = 0;
    virtual int AvailableFreeDailyRewardsCount() = 0;
    virtual bool AnyFreeDailyRewardAvailable() = 0;
};

class IPaidDailyRewardsInfoProvider {
public:
    virtual ~IPaidDailyRewardsInfoProvider() = default;
    virtual bool PaidDailyRewardWithIDIsAvailable(std::string_view id) = 0;
    virtual bool PaidDailyRewardWithIDIsClaimed(std::string_view id) = 0;
    virtual int AvailablePaidDailyRewardsCount() = 0;
    virtual bool AnyPaidDailyRewardAvailable() = 0;
};

// Open from the settings' unlock level, read at every call.
class DailyRewardsAvailabilityProvider final : public IFunctionalityAvailabilityProvider {
public:
    DailyRewardsAvailabilityProvider(ILevelDataHandler& levels, std::shared_ptr<DailyRewardsSettings> settings)
        : _levels(levels), _settings(std::move(settings)) {}
    bool ExplicitlyBlocked() const override { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) override { _blocked = blocked; }
    bool IsFunctionalityAvailable() const override;

private:
    ILevelDataHandler& _levels;
    std::shared_ptr<DailyRewardsSettings> _settings;
    bool _blocked = false;
};

class DailyRewardsHandler final : public InitializableSaveWrapper<DailyRewardsSavedInfo>, public IDailyRewardsHandler {
public:
    DailyRewardsHandler(SignalBus& bus, IRealTimeProvider& realTime, OnDemandConfigLoader& configs,
                        DailyRewardsAvailabilityProvider& availability, IDailyRewardsAnalyticsService& analytics)
        : _bus(bus), _realTime(realTime), _configs(configs), _availability(availability), _analytics(analytics) {}

    bool AreDailyRewardsAvailable() const override { return _availability.IsFunctionalityAvailable(); }
    const DailyRewardsSavedInfo& SavedInfo() const override { return _info; }
    const FreeDailyRewardsConfig& GetFreeDailyRewardsInfo() override;
    const PaidDailyRewardsConfig& GetPaidDailyRewardsInfo() override;
    void MarkFreeDailyRewardItemAsCollected(const std::string& id) override;
    void MarkPaidDailyRewardItemAsCollected(const std::string& id) override;
    DateTime GetResetTime() override;
    void EnableDailyRewardsWindowAutoOpening(bool enable) override;

protected:
    DailyRewardsSavedInfo Serialize() override { return _info; }
    void OnDeserialize(DailyRewardsSavedInfo record) override { _info = std::move(record); }

private:
    void LoadConfigs();
    void Mark(std::vector<DailyRewardItemCollectionInfo>& history, const std::string& id);

    SignalBus& _bus;
    IRealTimeProvider& _realTime;
    OnDemandConfigLoader& _configs;
    DailyRewardsAvailabilityProvider& _availability;
    IDailyRewardsAnalyticsService& _analytics;
    DailyRewardsSavedInfo _info;
    std::shared_ptr<FreeDailyRewardsConfig> _free;
    std::shared_ptr<PaidDailyRewardsConfig> _paid;
};

// Stateless answers over the record and the clock.
class DailyRewardsInfoProvider final : public IFreeDailyRewardsInfoProvider, public IPaidDailyRewardsInfoProvider {
public:
    DailyRewardsInfoProvider(IDailyRewardsHandler& handler, IRealTimeProvider& realTime)
        : _handler(handler), _realTime(realTime) {}

    bool FreeDailyRewardWithIDIsAvailable(std::string_view id) override;
    int AvailableFreeDailyRewardsCount() override;
    bool AnyFreeDailyRewardAvailable() override { return AvailableFreeDailyRewardsCount() > 0; }

    bool PaidDailyRewardWithIDIsAvailable(std::string_view id) override;
    bool PaidDailyRewardWithIDIsClaimed(std::string_view id) override;
    int AvailablePaidDailyRewardsCount() override;
    bool AnyPaidDailyRewardAvailable() override { return AvailablePaidDailyRewardsCount() > 0; }

private:
    IDailyRewardsHandler& _handler;
    IRealTimeProvider& _realTime;
};

// A home pop-up: the window opens by itself from its level on, until it is once left without a claim.
class OpenDailyRewardsActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenDailyRewardsActionByPriority(IDailyRewardsHandler& handler, ILevelDataHandler& levels,
                                     std::shared_ptr<DailyRewardsSettings> settings,
                                     IFreeDailyRewardsInfoProvider& free, IPaidDailyRewardsInfoProvider& paid,
                                     UIHandler& windows)
        : _handler(handler),
          _levels(levels),
          _settings(std::move(settings)),
          _free(free),
          _paid(paid),
          _windows(windows) {}

    int Priority() const override { return _priority; }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    int _priority = 1;
    IDailyRewardsHandler& _handler;
    ILevelDataHandler& _levels;
    std::shared_ptr<DailyRewardsSettings> _settings;
    IFreeDailyRewardsInfoProvider& _free;
    IPaidDailyRewardsInfoProvider& _paid;
    UIHandler& _windows;
};

}  // namespace plumerin
