// The three ad handlers over the mediation service: the only code that loads, shows, hides or destroys ads, and the
// one that turns the service's events into the results the game's flows wait for.
#pragma once

#include "contracts/ads/ad_handlers.h"
#include "core/tools/functionality_availability.h"
#include "economy/ads/ad_placement_handler.h"
#include "economy/ads/advertisement_settings.h"
#include "engine/async/cancellation.h"
#include "engine/async/completion_source.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"

#include <memory>
#include <optional>

namespace plumerin {

class FrameScheduler;
class IAdsProvider;
class SignalBus;
class WallClock;

class AppodealBannerAdsHandler final : public IBannerAdsHandler,
                                       public IAdPlacementHandler<BannerAdPlacementInfo>,
                                       public IDisposable {
public:
    AppodealBannerAdsHandler(IAdsProvider& ads, std::shared_ptr<IFunctionalityAvailabilityProvider> availability)
        : _ads(ads), _availability(std::move(availability)) {}

    void LoadBannerAd() override;
    // A position other than top or bottom is an std::out_of_range.
    void ShowBannerAd() override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;
    // The banner's provider ignores the switch, so the next show brings a banner back.
    void BlockBannerAd() override;

    bool IsAdTypeAvailable() const override { return _availability->IsFunctionalityAvailable(); }
    void InitializePlacement(std::shared_ptr<BannerAdPlacementInfo> placement) override {
        _placement = std::move(placement);
    }
    Task<void> InitializeAdType() override;
    void Dispose() override { _callbacks.Clear(); }

private:
    IAdsProvider& _ads;
    std::shared_ptr<IFunctionalityAvailabilityProvider> _availability;
    std::shared_ptr<BannerAdPlacementInfo> _placement;
    ConnectionGroup _callbacks;
};

// Failed loads are asked again after ten seconds, without limit, until a load succeeds or is asked for anew.
class AdReload {
public:
    static constexpr double DelaySeconds = 10.0;

    explicit AdReload(FrameScheduler& scheduler) : _scheduler(scheduler) {}
    ~AdReload() { Cancel(); }
    void Schedule(std::function<void()> load);
    void Cancel();

private:
    FrameScheduler& _scheduler;
    std::optional<CancellationSource> _pending;
};

class AppodealInterstitialAdsHandler final : public IInterstitialAdsHandler,
                                             public IAdPlacementHandler<InterstitialAdPlacementInfo>,
                                             public IDisposable {
public:
    AppodealInterstitialAdsHandler(IAdsProvider& ads, std::shared_ptr<IFunctionalityAvailabilityProvider> availability,
                                   WallClock& clock, FrameScheduler& scheduler)
        : _ads(ads), _availability(std::move(availability)), _clock(clock), _reload(scheduler) {}

    bool IsWatchingAdCurrently() const override { return _watching; }
    void LoadInterstitialAd() override;
    // Refused while one is on screen: a second display would end the first one's wait.
    bool TryShowInterstitialAd(int overriddenCapping) override;
    Task<bool> TryShowInterstitialAdAndAwaitClosure(int overriddenCapping) override;
    // The interstitial's provider ignores the switch; nothing changes.
    void BlockInterstitialAd() override;

    bool IsAdTypeAvailable() const override { return _availability->IsFunctionalityAvailable(); }
    void InitializePlacement(std::shared_ptr<InterstitialAdPlacementInfo> placement) override {
        _placement = std::move(placement);
    }
    Task<void> InitializeAdType() override;
    void Dispose() override;

    DateTime LastInterstitialDisplayTime() const { return _lastDisplayTime; }

private:
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad();
    void OnInterstitialClosed();

    IAdsProvider& _ads;
    std::shared_ptr<IFunctionalityAvailabilityProvider> _availability;
    WallClock& _clock;
    std::shared_ptr<InterstitialAdPlacementInfo> _placement;
    // The first attempt of a run always passes the capping.
    DateTime _lastDisplayTime = DateTime::MinValue();
    bool _watching = false;
    std::optional<CompletionSource<>> _closing;
    AdReload _reload;
    ConnectionGroup _callbacks;
};

class AppodealRewardedAdsHandler final : public IRewardedAdsHandler,
                                         public IAdPlacementHandler<RewardedAdPlacementInfo>,
                                         public IDisposable {
public:
    AppodealRewardedAdsHandler(IAdsProvider& ads, std::shared_ptr<IFunctionalityAvailabilityProvider> availability,
                               SignalBus& bus, FrameScheduler& scheduler)
        : _ads(ads), _availability(std::move(availability)), _bus(bus), _scheduler(scheduler), _reload(scheduler) {}
    ~AppodealRewardedAdsHandler() override { Dispose(); }

    bool IsWatchingAdCurrently() const override { return _watching; }
    void LoadRewardedAd() override;
    // A newer call cancels an older one still waiting for a load, which then ends false at its next frame. A call
    // that finds a rewarded ad already on screen ends false, so each caller completes exactly once.
    Task<bool> ShowRewardedAd(float awaitTime) override;

    bool IsAdTypeAvailable() const override { return _availability->IsFunctionalityAvailable(); }
    // Also starts listening to the service.
    void InitializePlacement(std::shared_ptr<RewardedAdPlacementInfo> placement) override;
    Task<void> InitializeAdType() override { return CompletedTask(); }
    void Dispose() override;

private:
    // Game time, so a moved clock neither cuts the wait short nor stretches it.
    Task<bool> AwaitLoaded(float awaitTime);
    void OnRewardedVideoLoaded();
    void OnRewardedVideoFailedToLoad();
    void OnRewardedVideoShowFailed();
    void OnRewardedVideoClosed();
    void OnRewardedVideoFinished();
    Task<void> CheckClosing();
    void CompleteDisplay(bool earned);

    IAdsProvider& _ads;
    std::shared_ptr<IFunctionalityAvailabilityProvider> _availability;
    SignalBus& _bus;
    FrameScheduler& _scheduler;
    std::shared_ptr<RewardedAdPlacementInfo> _placement;
    bool _watching = false;
    std::optional<CompletionSource<bool>> _display;
    CancellationSource _loadingWait;
    // Ends the one-frame closing checks at shutdown.
    CancellationSource _lifetime;
    AdReload _reload;
    ConnectionGroup _callbacks;
};

}  // namespace plumerin
