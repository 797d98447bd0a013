// How long the player was away, and the comeback gift for one who was away long enough: a list of rewards, given at
// most once per trigger time, with a reminder scheduled at every quit. Both use the device's universal time.
#pragma once

#include "core/configs/loaded_configs_cache_holder.h"
#include "core/installers/auto_inject_installer.h"
#include "core/saves/base_save_wrapper.h"
#include "core/saves/pending_payout.h"
#include "core/tools/functionality_availability.h"
#include "economy/inventory/reward.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/record.h"
#include "engine/di/command.h"
#include "ui/automatic_actions/automatic_sequence_action.h"

#include <memory>
#include <optional>
#include <vector>

namespace plumerin {

class IInventoryController;
class ILevelDataHandler;
class INotificationsManager;
class IWelcomeBackAnalyticsService;
class OnDemandConfigLoader;
class SignalBus;
class UIHandler;
class WallClock;

struct OfflineSaveData {
    // When the application last lost focus or went to the background.
    DateTime QuitTime;
    PLUMERIN_RECORD(OfflineSaveData, QuitTime)
};

struct WelcomeBackConfig : ITextConfig {
    std::int32_t UnlockLevel = 2;
    // Minimum absence, minimum time since the last gift, and the reminder's delay.
    TimeSpan TriggerTime = TimeSpan::FromDays(1);
    // In order; an InfinityLives amount is minutes.
    std::vector<Reward> Rewards;
    PLUMERIN_RECORD(WelcomeBackConfig, UnlockLevel, TriggerTime, Rewards)
};

class IOfflineTimeService {
public:
    virtual ~IOfflineTimeService() = default;
    // The latest absence: from the last quit to the following resume, or to this run's start; never negative.
    virtual TimeSpan OfflineTimeSpan() const = 0;
    [[nodiscard]] virtual ScopedConnection QuitTimeChanged(std::function<void(DateTime)> handler) = 0;
    virtual void Initialize(DateTime start) = 0;
};

class OfflineTimeService final : public BaseSaveWrapper<OfflineSaveData>,
                                 public IOfflineTimeService,
                                 public IDisposable {
public:
    OfflineTimeService(SignalBus& bus, std::shared_ptr<WallClock> clock);
    ~OfflineTimeService() override { Dispose(); }

    TimeSpan OfflineTimeSpan() const override;
    ScopedConnection QuitTimeChanged(std::function<void(DateTime)> handler) override {
        return _quitTimeChanged.Connect(std::move(handler));
    }
    void Initialize(DateTime start) override;
    void Dispose() override { _signals.Clear(); }

    DateTime QuitTime() const { return _data.QuitTime; }
    DateTime StartTime() const { return _startTime; }

protected:
    OfflineSaveData Serialize() override { return _data; }
    void OnDeserialize(OfflineSaveData record) override { _data = record; }
    OfflineSaveData InitializeInfoIfEmpty() override { return {.QuitTime = _startTime}; }

private:
    void OnPauseChanged(bool paused);

    SignalBus& _bus;
    std::shared_ptr<WallClock> _clock;
    DateTime _startTime;
    OfflineSaveData _data;
    std::optional<bool> _paused;
    Event<DateTime> _quitTimeChanged;
    ConnectionGroup _signals;
};

class IWelcomeBackProvider {
public:
    virtual ~IWelcomeBackProvider() = default;
    // None before the start-up step hands it over.
    virtual const WelcomeBackConfig* Config() const = 0;
    virtual void Initialize(std::shared_ptr<WelcomeBackConfig> config) = 0;
    virtual void ApplyReward() = 0;
    virtual bool CanShowWelcomeBack() = 0;
};

struct WelcomeBackSave {
    // The record's file keeps the name its owner gives it.
    static constexpr std::string_view SaveFileName = "Save";
    std::optional<DateTime> ReceiveDate;
    std::int32_t ReceiveCount = 0;
    // The gift of the latest date while it is being paid: written with the date, so the two are one step.
    std::optional<PendingPayout> Payout;
    PLUMERIN_RECORD(WelcomeBackSave, ReceiveDate, ReceiveCount, Payout)
};

class WelcomeBackProvider final : public BaseSaveWrapper<WelcomeBackSave>,
                                  public IWelcomeBackProvider,
                                  public IFunctionalityAvailabilityProvider,
                                  public IDisposable {
public:
    WelcomeBackProvider(IInventoryController& inventory, ILevelDataHandler& levels,
                        INotificationsManager& notifications, IWelcomeBackAnalyticsService& analytics,
                        IOfflineTimeService& offline, std::shared_ptr<WallClock> clock)
        : _inventory(inventory),
          _levels(levels),
          _notifications(notifications),
          _analytics(analytics),
          _offline(offline),
          _clock(std::move(clock)) {}
    ~WelcomeBackProvider() override { Dispose(); }

    const WelcomeBackConfig* Config() const override { return _config.get(); }
    void Initialize(std::shared_ptr<WelcomeBackConfig> config) override;
    // Pays the gift; the window calls it once, after the flights.
    void ApplyReward() override;
    bool CanShowWelcomeBack() override;

    bool ExplicitlyBlocked() const override { return _blocked; }
    void SetExplicitlyBlocked(bool blocked) override { _blocked = blocked; }
    bool IsFunctionalityAvailable() const override;
    void Dispose() override { _quitTime.Disconnect(); }

    const WelcomeBackSave& SavedInfo() const { return _save; }

protected:
    WelcomeBackSave Serialize() override { return _save; }
    void OnDeserialize(WelcomeBackSave record) override { _save = std::move(record); }

private:
    void OnQuitTimeChanged();
    Task<void> Setup() override;
    // Pays a gift whose date was written but whose payment may not have been, and writes the record again.
    void SettleGift();

    IInventoryController& _inventory;
    ILevelDataHandler& _levels;
    INotificationsManager& _notifications;
    IWelcomeBackAnalyticsService& _analytics;
    IOfflineTimeService& _offline;
    std::shared_ptr<WallClock> _clock;
    std::shared_ptr<WelcomeBackConfig> _config;
    WelcomeBackSave _save;
    bool _blocked = false;
    ScopedConnection _quitTime;
};

// Start-up step, once the loading scene has gone: the provider takes the packed configuration.
class InitWelcomeBackProviderCommand final : public Command {
public:
    InitWelcomeBackProviderCommand(OnDemandConfigLoader& configs, IWelcomeBackProvider& provider)
        : _configs(configs), _provider(provider) {}

protected:
    Task<void> Execute() override;

private:
    OnDemandConfigLoader& _configs;
    IWelcomeBackProvider& _provider;
};

// Start-up step: this run's start is now, and the service begins to hear pauses.
class InitOfflineTimeServiceCommand final : public Command {
public:
    InitOfflineTimeServiceCommand(IOfflineTimeService& offline, std::shared_ptr<WallClock> clock)
        : _offline(offline), _clock(std::move(clock)) {}

protected:
    Task<void> Execute() override;

private:
    IOfflineTimeService& _offline;
    std::shared_ptr<WallClock> _clock;
};

// The first home pop-up: the gift window, while a gift is due.
class OpenWelcomeBackActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    OpenWelcomeBackActionByPriority(IWelcomeBackProvider& provider, UIHandler& windows)
        : _provider(provider), _windows(windows) {}

    int Priority() const override;
    bool CanBeTriggered() override { return _provider.CanShowWelcomeBack(); }
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    IWelcomeBackProvider& _provider;
    UIHandler& _windows;
};

class WelcomeBackInstaller final : public AutoInjectInstaller {
public:
    AutoInjectionPriorities Priority() const override { return AutoInjectionPriorities::Low; }
    void InstallBindings(Container& container) override;
};

}  // namespace plumerin
