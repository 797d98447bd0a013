// The ad break: back after a short absence, the player sees a notice, an interstitial and a small coin gift. A
// saved quota caps the ad-break interstitials until the quota's interval has passed.
#pragma once

#include "core/saves/base_save_wrapper.h"
#include "economy/ads/ad_placement_handler.h"
#include "economy/ads/advertisement_settings.h"
#include "engine/async/cancellation.h"
#include "engine/base/date_time.h"
#include "engine/base/record.h"
#include "engine/di/lifecycle.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class IAdBreakAnalyticsService;
class IInternetAvailabilityProvider;
class IInterstitialAdsHandler;
class IInventoryController;
class IRewardedAdsHandler;
class IUIEffectsProvider;
class SceneObject;
class TemplateLibrary;
class UIEffectsHolder;
class UIHandler;
class WallClock;
struct AdBreakSettings;

// Universal time.
struct AdBreakSavedInfo {
    // Ad-break interstitials shown in the current quota.
    std::int32_t ShowCount = 0;
    // When the current quota ends; "never" in a new record, so the first main-scene load starts a quota.
    DateTime NextUpdateTime = DateTime::MinValue();
    PLUMERIN_RECORD(AdBreakSavedInfo, ShowCount, NextUpdateTime)
};

class IAdBreakHandler {
public:
    virtual ~IAdBreakHandler() = default;
    // Runs an ad break when every condition holds; true when its interstitial was shown.
    virtual Task<bool> TryLaunchAdBreak() = 0;
    // The start of the absence an ad break measures.
    virtual void SetLastAdBreakBackgroundTime() = 0;
    // Starts a new quota when the current one has ended, and the wait that starts each next one.
    virtual void TryStartAdBreakInterval() = 0;
};

// The ad break's gift on screen: coins fly from the middle of the screen to the coin counter, under the amount.
// A flight takes its amount label and destroys it when it lands, so every gift gets a fresh one.
class AdBreakRewardEffect {
public:
    // The amount label, "{0}" in its caption taking the coins.
    static constexpr std::string_view CounterTemplate = "UI/Flights/AdBreakCounter";

    AdBreakRewardEffect(TemplateLibrary& templates, const ComponentRegistry& components, IUIEffectsProvider& effects,
                        UIEffectsHolder& canvasPart)
        : _templates(templates), _components(components), _effects(effects), _canvasPart(canvasPart) {}
    // Ends when the flight has landed, or at once when no coin counter is there to fly to.
    Task<void> Play(std::int32_t coins);

private:
    TemplateLibrary& _templates;
    const ComponentRegistry& _components;
    IUIEffectsProvider& _effects;
    UIEffectsHolder& _canvasPart;
};

class AdBreakHandler final : public InitializableSaveWrapper<AdBreakSavedInfo>,
                             public IAdBreakHandler,
                             public IDisposable {
public:
    AdBreakHandler(IAdBreakAnalyticsService& analytics, AdBreakSettings& settings, UIHandler& windows,
                   AdBreakRewardEffect& reward, IInterstitialAdsHandler& interstitials,
                   IAdPlacementHandler<InterstitialAdPlacementInfo>& interstitialPlacement,
                   IRewardedAdsHandler& rewarded, IInventoryController& inventory,
                   IInternetAvailabilityProvider& internet, std::shared_ptr<WallClock> clock,
                   FrameScheduler& scheduler);

    // The running flag is cleared however the ad break ends, so an error never stops the next one.
    Task<bool> TryLaunchAdBreak() override;
    void SetLastAdBreakBackgroundTime() override;
    void TryStartAdBreakInterval() override;
    // Ends the quota waits.
    void Dispose() override { _lifetime.Cancel(); }

    const AdBreakSavedInfo& SavedInfo() const { return _savedInfo; }
    bool IsRunning() const { return _running; }

protected:
    AdBreakSavedInfo Serialize() override { return _savedInfo; }
    void OnDeserialize(AdBreakSavedInfo record) override { _savedInfo = record; }

private:
    // The first failing condition ends the attempt without any effect.
    Task<bool> CanLaunch();
    Task<bool> RunAdBreak();
    void ResetQuota();
    TimeSpan QuotaInterval() const;
    // Each deadline reached starts the next quota; a zero interval still waits a frame between two.
    Task<void> QuotaWaitingLoop(CancellationToken token);

    IAdBreakAnalyticsService& _analytics;
    AdBreakSettings& _settings;
    UIHandler& _windows;
    AdBreakRewardEffect& _reward;
    IInterstitialAdsHandler& _interstitials;
    IAdPlacementHandler<InterstitialAdPlacementInfo>& _interstitialPlacement;
    IRewardedAdsHandler& _rewarded;
    IInventoryController& _inventory;
    IInternetAvailabilityProvider& _internet;
    std::shared_ptr<WallClock> _clock;
    FrameScheduler& _scheduler;
    AdBreakSavedInfo _savedInfo;
    // "Never" until the first loss of focus of the run.
    DateTime _lastBackgroundTime = DateTime::MinValue();
    bool _running = false;
    // A new loop replaces the source of the one before without cancelling it; the lifetime ends them all.
    std::optional<CancellationSource> _quotaLoop;
    CancellationSource _lifetime;
};

}  // namespace plumerin
