/*
 * Decides whether an ad break may run, runs it, and keeps the quota that limits its interstitials.
 * TryLaunchAdBreak goes through CanLaunch to RunAdBreak, which shows the notice, then the
 * interstitial, then the gift. CanLaunch measures the absence from the time stored by
 * SetLastAdBreakBackgroundTime and reads the count in `_savedInfo`, which RunAdBreak raises and
 * ResetQuota clears. TryStartAdBreakInterval starts a detached loop that calls ResetQuota at each
 * deadline.
 */
#include "economy/ads/ad_break_handler.h"

#include "contracts/ads/ad_handlers.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/configs/general_settings.h"
#include "core/time/internet_availability_provider.h"
#include "economy/ads/ad_break_window.h"
#include "economy/inventory/inventory_controller.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/windows/ui_handler.h"

#include <exception>
#include <string>

namespace plumerin {
namespace {

// Clears the running flag however the ad break ends: finished, failed or cut short at shutdown.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RunningFlag() { _flag = false; }
    // A copy would clear the flag on its own destruction, while the ad break was still running.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& _flag;
};

}  // namespace

Task<void> AdBreakRewardEffect::Play(std::int32_t coins) {
    // Held here until the flight has taken it under its counter.
    const auto label = _components.Instantiate(_templates.Get(CounterTemplate));
    auto& counter = Require<UIEffectsCounterView>(*label, "");
    counter.Init(coins);
    auto options = std::make_shared<ParticleViewOptions>(ScreenCentre(_canvasPart), /*isScreenPoint=*/true,
                                                         /*useOutOfScreenAttractor=*/false);
    options->CounterView = Handle<UIEffectsCounterView>(&counter);
    co_await _effects.PlayEffect(EnumName(InventoryType::Coins), std::move(options));
}

AdBreakHandler::AdBreakHandler(IAdBreakAnalyticsService& analytics, AdBreakSettings& settings, UIHandler& windows,
                               AdBreakRewardEffect& reward, IInterstitialAdsHandler& interstitials,
                               IAdPlacementHandler<InterstitialAdPlacementInfo>& interstitialPlacement,
                               IRewardedAdsHandler& rewarded, IInventoryController& inventory,
                               IInternetAvailabilityProvider& internet, std::shared_ptr<WallClock> clock,
                               FrameScheduler& scheduler)
    : _analytics(analytics),
      _settings(settings),
      _windows(windows),
      _reward(reward),
      _interstitials(interstitials),
      _interstitialPlacement(interstitialPlacement),
      _rewarded(rewarded),
      _inventory(inventory),
      _internet(internet),
      _clock(std::move(clock)),
      _scheduler(scheduler) {}

Task<bool> AdBreakHandler::TryLaunchAdBreak() {
    if (!co_await CanLaunch()) co_return false;
    // Raised only after CanLaunch, which refuses when the flag is already set. The guard lives in
    // this coroutine's frame, so RunAdBreak has to be awaited here for the flag to cover the whole
    // break.
    const RunningFlag running(_running);
    co_return co_await RunAdBreak();
}

Task<bool> AdBreakHandler::CanLaunch() {
    const auto& info = _settings.Info;
    if (!_interstitialPlacement.IsAdTypeAvailable() || _running) co_return false;
    if (_interstitials.IsWatchingAdCurrently() || _rewarded.IsWatchingAdCurrently()) co_return false;
    // With a quota of 3, counts 0 to 2 pass and 3 is refused; a quota of 0 refuses every attempt.
    if (_savedInfo.ShowCount >= info.DailyQuota) co_return false;
    // In seconds, both bounds included: with a cooldown of 30 and a maximum of 300, absences of 30
    // and 300 pass, 29 and 301 do not. Before the first focus loss the start is
    // DateTime::MinValue, so the absence comes to centuries and exceeds any ordinary maximum.
    const double absence = (_clock->UtcNow() - _lastBackgroundTime).TotalSeconds();
    if (absence < info.CooldownTime || absence > info.MaximumAllowedCooldown) co_return false;
    if (_windows.WindowExists<AdBreakWindow>()) co_return false;
    // The one condition that is awaited comes last, so a refusal by the others costs no
    // connectivity check.
    co_return co_await _internet.IsInternetAvailable();
}

Task<bool> AdBreakHandler::RunAdBreak() {
    _analytics.PushAdBreakStatus("start");
    co_await _windows.CreateWindow<AdBreakWindow>();
    co_await _scheduler.Delay(_settings.Info.WindowLingerTime, _lifetime.Token());
    co_await _windows.CloseWindow<AdBreakWindow>();
    const bool shown = co_await _interstitials.TryShowInterstitialAdAndAwaitClosure(_settings.Info.CooldownTime);
    if (shown) {
        // Raised before the save starts, because Serialize returns `_savedInfo` as it stands. A
        // break whose interstitial did not show uses up no quota.
        ++_savedInfo.ShowCount;
        CommitSave().Detach();
    }
    _analytics.PushAdBreakStatus("end");
    // The gift is paid whether or not the interstitial showed; its flight only shows the payment.
    co_await _reward.Play(_settings.Info.RewardGoldCoinsCount);
    _inventory.IncreaseInventoryMember(InventoryType::Coins, _settings.Info.RewardGoldCoinsCount);
    co_return shown;
}

void AdBreakHandler::SetLastAdBreakBackgroundTime() { _lastBackgroundTime = _clock->UtcNow(); }

void AdBreakHandler::TryStartAdBreakInterval() {
    // A quota still running keeps its count and deadline across restarts; one that ends exactly
    // now is already replaced.
    if (_savedInfo.NextUpdateTime <= _clock->UtcNow()) ResetQuota();
    _quotaLoop.emplace();
    QuotaWaitingLoop(_quotaLoop->Token()).Detach();
}

// The configured interval, or a day when it is none or beyond a year (a damaged value, logged).
TimeSpan AdBreakHandler::QuotaInterval() const {
    std::string fault = "is out of range";
    try {
        // An interval that cannot be read throws and its message replaces the default fault.
        // Exactly 366 days is accepted; zero, a negative span or 367 days falls through to the log
        // and the one-day default.
        const TimeSpan span = _settings.Info.DailyQuotaUpdateInterval.Span();
        if (span > TimeSpan::Zero() && span <= TimeSpan::FromDays(366)) return span;
    } catch (const std::exception& error) {
        fault = error.what();
    }
    LogError("AdBreakParamsInfo: the quota's update interval " + fault + "; a day is used");
    return TimeSpan::FromDays(1);
}

// The new deadline counts from now, not from the old one: a daily quota that ended at 08:00 but is
// reset at 20:00 next ends at 20:00 the following day.
void AdBreakHandler::ResetQuota() {
    LogInfo("Resetting Ad Break");
    _savedInfo = AdBreakSavedInfo{.ShowCount = 0, .NextUpdateTime = _clock->UtcNow() + QuotaInterval()};
    CommitSave().Detach();
}

Task<void> AdBreakHandler::QuotaWaitingLoop(CancellationToken token) {
    while (!token.IsCancelled()) {
        // Zero or negative when the deadline has already passed; the loop then still yields for a
        // frame before resetting.
        const double wait = (_savedInfo.NextUpdateTime - _clock->UtcNow()).TotalSeconds();
        if (wait > 0.0)
            co_await _scheduler.Delay(wait, _lifetime.Token());
        else
            co_await _scheduler.NextFrame(_lifetime.Token());
        // The quota starts again when the wait ends, whatever the clock did meanwhile.
        ResetQuota();
    }
}

}  // namespace plumerin
