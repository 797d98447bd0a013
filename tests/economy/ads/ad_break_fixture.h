// The ad break over the game's window manager and canvas, with ads, internet, analytics and flights the test
// scripts, on a data folder and a clock of its own.
#pragma once

#include "contracts/ads/ad_handlers.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/configs/general_settings.h"
#include "core/time/internet_availability_provider.h"
#include "economy/ads/ad_break_handler.h"
#include "economy/ads/ad_break_window.h"
#include "economy/ads/ad_placement_handler.h"
#include "economy/economy_fixture.h"
#include "engine/gui/label.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effects_provider.h"
#include "ui/windows/window_fixture.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin::testing {

// An interstitial that shows when `Loaded` and ends when the test closes it.
class ScriptedInterstitial final : public IInterstitialAdsHandler,
                                   public IAdPlacementHandler<InterstitialAdPlacementInfo> {
public:
    bool IsWatchingAdCurrently() const override { return Watching; }
    void LoadInterstitialAd() override {}
    bool TryShowInterstitialAd(int overriddenCapping) override {
        // Recorded before the outcome is known, so a refused attempt leaves its capping here too.
        Cappings.push_back(overriddenCapping);
        Watching = Loaded;
        return Loaded;
    }
    Task<bool> TryShowInterstitialAdAndAwaitClosure(int overriddenCapping) override {
        // A refusal completes with false at once; only an ad that is showing leaves the caller
        // waiting for Close.
        if (!TryShowInterstitialAd(overriddenCapping)) co_return false;
        co_await _closing.Wait();
        co_return true;
    }
    void BlockInterstitialAd() override {}
    void Close() {
        Watching = false;
        // The member gets a fresh source before the old one completes. The waiter may resume
        // inside TrySetResult and show another ad, which must then wait on the new source.
        // Watching is cleared first so that the resumed code sees no ad on screen.
        std::exchange(_closing, {}).TrySetResult();
    }

    bool IsAdTypeAvailable() const override { return Available; }
    void InitializePlacement(std::shared_ptr<InterstitialAdPlacementInfo>) override {}
    Task<void> InitializeAdType() override { return CompletedTask(); }

    // Available answers whether this ad type may be used at all, while Loaded decides whether a
    // show succeeds. A test can thus let an ad break start and have its interstitial fail.
    bool Available = true;
    bool Loaded = true;
    bool Watching = false;
    std::vector<int> Cappings;

private:
    CompletionSource<> _closing;
};

// Only the Watching flag matters here; a request to show an ad yields false and leaves the flag
// alone.
class WatchedRewarded final : public IRewardedAdsHandler {
public:
    bool IsWatchingAdCurrently() const override { return Watching; }
    void LoadRewardedAd() override {}
    Task<bool> ShowRewardedAd(float) override { co_return false; }
    bool Watching = false;
};

class SetInternet final : public IInternetAvailabilityProvider {
public:
    Task<bool> IsInternetAvailable() override { co_return Online; }
    bool Online = true;
};

class RecordingAdBreakAnalytics final : public IAdBreakAnalyticsService {
public:
    // A missing status is stored as an empty string, so the two look the same in the list.
    void PushAdBreakStatus(std::optional<std::string> status) override { Statuses.push_back(status.value_or("")); }
    std::vector<std::string> Statuses;
};

// Remembers each flight with the amount its label shows, and fails one on request.
class RecordingFlights final : public IUIEffectsProvider {
public:
    struct Flight {
        std::string ViewId;
        glm::vec3 Position;
        std::string Amount;
    };
    void Register(UIEffectsCollectorView&) override {}
    void UnRegister(UIEffectsCollectorView&) override {}
    Task<void> PlayEffect(std::string viewId, std::shared_ptr<ParticleViewOptions> options) override {
        // The flag clears itself, so one flight fails and the next works. This is no coroutine, so
        // the error leaves the call itself and not the returned task.
        if (FailNext) {
            FailNext = false;
            throw std::runtime_error("the flight broke");
        }
        // The counter is held weakly and may be gone, which records an empty amount. The text is
        // copied now because the view need not outlive the flight.
        const auto counter = options->CounterView.Lock();
        Flights.push_back({viewId, options->Position, counter ? counter->CountCaption().Text() : std::string()});
        return CompletedTask();
    }
    bool FailNext = false;
    std::vector<Flight> Flights;
};

class AdBreakTest : public WindowTest {
protected:
    // The save folder is attached before Initialize, so the handler has its storage when it
    // starts. The window and counter types are registered up front because the ad break creates
    // both by name.
    AdBreakTest() {
        registry.Register<AdBreakWindow>("AdBreakWindow");
        registry.Register<UIEffectsCounterView>("UIEffectsCounterView");
        wallet.Inventory->Initialize({});
        folder.Attach(*handler);
        handler->Initialize();
    }
    // Disposed in the destructor's body, while the scripted services it refers to are still alive.
    ~AdBreakTest() override { handler->Dispose(); }

    int Coins() const { return wallet.Inventory->GetInventoryMemberCount(InventoryType::Coins); }
    // Away for `seconds`, then back; the frames run until the ad break has ended or waits for its interstitial.
    Task<bool> ComeBackAfter(double seconds) {
        // Marks the moment focus was lost on the test's clock; the advance that follows is the
        // absence the handler measures.
        handler->SetLastAdBreakBackgroundTime();
        clock->Advance(TimeSpan::FromSeconds(seconds));
        auto launched = handler->TryLaunchAdBreak();
        // The limit of 180 frames keeps a stuck ad break from hanging the test. The task may come
        // back unfinished, so callers check IsDone before they call Get.
        for (int frame = 0; frame < 180 && !launched.IsDone() && !interstitial.Watching; ++frame) Frame();
        return launched;
    }

    // The order of these members matters: reward is built from flights, and handler from nearly
    // everything above it, so handler stays last.
    std::shared_ptr<MovableClock> clock = std::make_shared<MovableClock>(DateTime(2026, 3, 10, 12, 0, 0));
    AdBreakSettings settings;
    ScriptedInterstitial interstitial;
    WatchedRewarded rewarded;
    SetInternet internet;
    RecordingAdBreakAnalytics analytics;
    RecordingFlights flights;
    Wallet wallet;
    SaveFolder folder;
    AdBreakRewardEffect reward{*templates, registry, flights, Require<UIEffectsHolder>(canvas->Object(), "")};
    // The interstitial is passed twice because it fills two roles, the one that shows ads and the
    // one that answers for the placement.
    std::shared_ptr<AdBreakHandler> handler =
        std::make_shared<AdBreakHandler>(analytics, settings, Handler(), reward, interstitial, interstitial, rewarded,
                                         *wallet.Inventory, internet, clock, scheduler);
};

}  // namespace plumerin::testing
