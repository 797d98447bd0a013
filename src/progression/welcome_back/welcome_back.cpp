/*
 * Measures an absence and turns a long enough one into a gift. A pause stamps and saves the quit
 * time and raises an event, on which the provider replaces its reminder; a resume or a new run
 * moves the start time, and the gap between the two is the absence. The provider stays off until
 * its start-up command hands over a configuration. The home action then opens the window, whose
 * claim ends in ApplyReward, where the gift is recorded before it is paid.
 */
#include "progression/welcome_back/welcome_back.h"

#include "contracts/level/level_data.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/app_state/application_signals.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/notifications/notifications_manager.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/platform/wall_clock.h"
#include "progression/welcome_back/welcome_back_window.h"
#include "ui/windows/ui_handler.h"

#include <limits>

namespace plumerin {

// The start time is read through the member because the parameter has already been moved from, so
// _clock must stay declared before _startTime.
OfflineTimeService::OfflineTimeService(SignalBus& bus, std::shared_ptr<WallClock> clock)
    : _bus(bus), _clock(std::move(clock)), _startTime(_clock->UtcNow()) {}

TimeSpan OfflineTimeService::OfflineTimeSpan() const {
    // A quit at 20:00 and a start at 08:00 the next day give 12 hours. Between a pause and the
    // next resume the quit time is the later of the two, as it is when the device clock was set
    // back; the difference is then negative and counts as zero.
    const auto away = _startTime - _data.QuitTime;
    return away > TimeSpan::Zero() ? away : TimeSpan::Zero();
}

// The record is read only now: a first run takes this start as its quit time and measures no absence.
void OfflineTimeService::Initialize(DateTime start) {
    _startTime = start;
    _signals.Add(_bus.Subscribe<ApplicationFocusGainedSignal>([this](const auto&) { OnPauseChanged(false); }));
    _signals.Add(_bus.Subscribe<ApplicationInForegroundSignal>([this](const auto&) { OnPauseChanged(false); }));
    _signals.Add(_bus.Subscribe<ApplicationFocusLostSignal>([this](const auto&) { OnPauseChanged(true); }));
    _signals.Add(_bus.Subscribe<ApplicationInBackgroundSignal>([this](const auto&) { OnPauseChanged(true); }));
    Setup().Detach();
}

// Focus lost and then the background count as one quit.
void OfflineTimeService::OnPauseChanged(bool paused) {
    // _paused is empty until the first signal, so that one passes whichever way it goes; later
    // ones pass only on a change.
    if (_paused == paused) return;
    _paused = paused;
    const auto now = _clock->UtcNow();
    if (!paused) {
        // Only the start moves on a resume. The quit time stays, so the absence can still be read
        // until the next pause.
        _startTime = now;
        return;
    }
    _data.QuitTime = now;
    _quitTimeChanged.Raise(now);
    CommitSave().Detach();
}

void WelcomeBackProvider::Initialize(std::shared_ptr<WelcomeBackConfig> config) {
    _config = std::move(config);
    // The handler reads _config through IsFunctionalityAvailable, so the configuration is stored
    // before the subscription is made.
    _quitTime = _offline.QuitTimeChanged([this](DateTime) { OnQuitTimeChanged(); });
    Setup().Detach();
}

bool WelcomeBackProvider::IsFunctionalityAvailable() const {
    const auto* saved = _levels.SavedInfo();
    // The null checks come before the reads they guard. The unlock level itself counts: with 2,
    // index 2 passes and index 1 does not.
    return !_blocked && _config && saved && saved->currentLevelIndex >= _config->UnlockLevel;
}

void WelcomeBackProvider::OnQuitTimeChanged() {
    if (!IsFunctionalityAvailable()) return;
    // Cancelling first leaves a single reminder, timed from the latest quit, however often the
    // player leaves.
    _notifications.CancelNotification(NotificationType::ComebackGift);
    _notifications.Send(NotificationType::ComebackGift, _config->TriggerTime);
}

// Away at least the trigger time, and at least that long since the last gift.
bool WelcomeBackProvider::CanShowWelcomeBack() {
    if (!IsFunctionalityAvailable()) return false;
    if (_offline.OfflineTimeSpan() < _config->TriggerTime) return false;
    // Without an earlier gift the absence alone decides. With a trigger time of one day, 30 hours
    // away but only 20 since the last gift is refused by the line below.
    if (!_save.ReceiveDate) return true;
    return _clock->UtcNow() - *_save.ReceiveDate >= _config->TriggerTime;
}

// The date and the gift are written first, in one save; the payment follows, and a kill after that save is paid
// at the next start.
void WelcomeBackProvider::ApplyReward() {
    // Neither the absence nor the last date is checked here; the caller must have asked
    // CanShowWelcomeBack and must call once per gift.
    if (!_config) return;
    _save.ReceiveDate = _clock->UtcNow();
    ++_save.ReceiveCount;
    // The count is raised first so that each gift gets a receipt of its own: the first one, from a
    // count of 0, is WelcomeBack/1.
    _save.Payout = PendingPayout{.Receipt = Format("WelcomeBack/{0}", _save.ReceiveCount), .Items = {}};
    for (const auto& reward : _config->Rewards)
        _save.Payout->Items.push_back({.Type = reward.Type, .Amount = reward.Amount});
    CommitSave().Detach();
    SettleGift();
    _analytics.PushRewardReceived(*_save.ReceiveDate, _save.ReceiveCount);
}

Task<void> WelcomeBackProvider::Setup() {
    // The base setup has to finish first, since a payout left over from an earlier run is known
    // only once the record has been loaded.
    co_await BaseSaveWrapper::Setup();
    SettleGift();
}

void WelcomeBackProvider::SettleGift() {
    if (SettlePayout(_inventory, _save.Payout)) CommitSave().Detach();
}

// A configuration that cannot be read is logged and leaves the gift off for this run.
Task<void> InitWelcomeBackProviderCommand::Execute() {
    std::shared_ptr<WelcomeBackConfig> config;
    try {
        config = co_await _configs.LoadConfigOfType<WelcomeBackConfig>("WelcomeBackConfig");
    } catch (const std::exception& fault) {
        LogError(fault.what());
    }
    // Reached with null both after an exception and when the loader returns nothing. Returning
    // here skips Initialize, so the provider has no configuration and reports itself unavailable.
    if (!config) {
        LogError("WelcomeBackConfig could not be loaded; no comeback gift this run");
        co_return;
    }
    _provider.Initialize(std::move(config));
}

Task<void> InitOfflineTimeServiceCommand::Execute() {
    _offline.Initialize(_clock->UtcNow());
    co_return;
}

int OpenWelcomeBackActionByPriority::Priority() const { return std::numeric_limits<int>::min(); }

Task<void> OpenWelcomeBackActionByPriority::TriggerAction(bool) {
    const auto* config = _provider.Config();
    if (!config) co_return;
    // The action completes only when the window has closed, so whoever awaits it is held until
    // then.
    const auto window = co_await _windows.CreateWindowWithParams<WelcomeBackWindow>(*config);
    co_await window->AwaitWindowClosed();
}

// Interface and class are bound together to one single instance, so users of either see the same
// record and pause state.
void WelcomeBackInstaller::InstallBindings(Container& container) {
    container.Bind<IOfflineTimeService, OfflineTimeService>().To<OfflineTimeService>().AsSingle();
    container.Bind<IWelcomeBackProvider, WelcomeBackProvider>().To<WelcomeBackProvider>().AsSingle();
}

}  // namespace plumerin
