/*
 * Drives the interstitial, rewarded and banner handlers over a scripted service and a frame
 * scheduler. A test marks ad types as loaded, calls a handler, delivers the service's events and
 * then checks the returned task, the signal counters and the requests the service recorded. Time
 * runs on two separate tracks: the interstitial capping follows a clock that stands still until a
 * test assigns it, while waits for loads and reloads follow scheduler frames. The fixture's
 * handlers share one service, so its request list grows across all of them within a test.
 */
#include "economy/ads/appodeal_ads_handlers.h"

#include "economy/ads/ad_signals.h"
#include "economy/ads/ads_availability_providers.h"
#include "engine/async/scheduler.h"
#include "engine/di/signal_bus.h"
#include "engine/platform/wall_clock.h"
#include "support/log_capture.h"
#include "support/scripted_ads_provider.h"

#include <gtest/gtest.h>

namespace plumerin {
namespace {

struct SetLevel final : ILevelDataHandler {
    const SavedLevelProgressInfo* SavedInfo() const override { return &Info; }
    SavedLevelProgressInfo Info;
};

struct SetClock final : WallClock {
    DateTime UtcNow() const override { return Now; }
    // Running frames does not move this time, so a test of the capping has to assign it.
    DateTime Now{2026, 3, 10, 12, 0, 0};
};

// The handlers over a scripted service: the test loads ads, delivers the service's events and moves the frames.
class AdHandlersTest : public ::testing::Test {
protected:
    AdHandlersTest() {
        bus.Declare<RewardedAdDismissedSignal>();
        bus.Declare<RewardedAdPrizesReceivingSignal>();
        connections.Add(bus.Subscribe<RewardedAdDismissedSignal>([this](const auto&) { ++dismissed; }));
        connections.Add(bus.Subscribe<RewardedAdPrizesReceivingSignal>([this](const auto&) { ++prizes; }));
        interstitial.InitializePlacement(interstitialPlacement);
        // The task is neither awaited nor driven by a frame, so the tests count on the handler
        // being subscribed when this call returns.
        Task<void> subscribed = interstitial.InitializeAdType();
        // The rewarded tests receive their events without an InitializeAdType call, so only the
        // placement is set.
        rewarded.InitializePlacement(std::make_shared<RewardedAdPlacementInfo>());
        banner.InitializePlacement(bannerPlacement);
        Task<void> bannerSubscribed = banner.InitializeAdType();
        // Index 10 is far enough for the banner to be available under the default settings, while
        // index 1 is not.
        levels.Info.currentLevelIndex = 10;
    }
    // The destructor's body runs before any member is destroyed, so the scheduler shuts down while
    // the handlers built over it still exist.
    ~AdHandlersTest() override { scheduler.Shutdown(); }

    void Frame() { scheduler.Tick(1.0 / 60.0); }
    // Runs whole frames until their sum reaches the given time, so it can overshoot by a frame.
    // Tests therefore check a little to either side of a limit, such as 9.9 and 10.1 seconds
    // around ten.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    // A rewarded ad loaded and shown as far as the service's first answer.
    Task<bool> StartRewarded() {
        ads.SetLoaded(AdType::RewardedVideo, true);
        auto shown = rewarded.ShowRewardedAd(10);
        // The show request has already gone out within the call above, with no frame run. Clearing
        // the flag leaves no next ad ready, so a test that needs one has to load it.
        ads.SetLoaded(AdType::RewardedVideo, false);
        ads.Deliver(AdType::RewardedVideo, &AdTypeCallbacks::OnShown);
        return shown;
    }

    // Members are built in the order of declaration, so what the handlers refer to has to stand
    // above them.
    testing::ScriptedAdsProvider ads;
    FrameScheduler scheduler;
    SignalBus bus;
    SetClock clock;
    // Goes to the interstitial handler but not to the fixture's rewarded one, so blocking it
    // leaves that one available.
    std::shared_ptr<DefaultFunctionalityAvailabilityProvider> availability =
        std::make_shared<DefaultFunctionalityAvailabilityProvider>();
    std::shared_ptr<InterstitialAdPlacementInfo> interstitialPlacement =
        std::make_shared<InterstitialAdPlacementInfo>();
    SetLevel levels;
    AdvertisementSettings settings;
    // Points at the placement inside settings, not at a copy, so settings has to be declared
    // first.
    std::shared_ptr<BannerAdPlacementInfo> bannerPlacement =
        settings.AdvertisementSettingsWrapper.BannerAdPlacementInfo;
    AppodealInterstitialAdsHandler interstitial{ads, availability, clock, scheduler};
    AppodealRewardedAdsHandler rewarded{ads, std::make_shared<DefaultFunctionalityAvailabilityProvider>(), bus,
                                        scheduler};
    AppodealBannerAdsHandler banner{ads, std::make_shared<BannerAdsAvailabilityProvider>(settings, levels)};
    int dismissed = 0;
    int prizes = 0;
    // Declared last and so destroyed first: the subscriptions end before the counters and the bus
    // they use.
    ConnectionGroup connections;
};

// ---- interstitial ----

TEST_F(AdHandlersTest, TheCappingCountsFromTheEndOfThePreviousInterstitial) {
    // A positive Override replaces the placement's 60 seconds: after 30 seconds an override of 20
    // lets the ad through and one of 40 refuses it. With 0 the placement's own value counts.
    struct Case {
        TimeSpan After;
        int Override;
        bool Shown;
    };
    // One tick past the limit, because a gap of exactly 60 seconds is still refused.
    const auto justOver = TimeSpan::FromSeconds(60) + TimeSpan::FromTicks(1);
    ads.SetLoaded(AdType::Interstitial, true);
    for (const auto& test :
         {Case{TimeSpan::FromSeconds(60), 0, false}, Case{justOver, 0, true}, Case{justOver, -5, true},
          Case{TimeSpan::FromSeconds(30), 20, true}, Case{TimeSpan::FromSeconds(30), 40, false}}) {
        // Each case needs a handler with no display behind it. A reused one would measure its
        // first attempt against the close that ended the previous case, with the clock not moved
        // since, and refuse it.
        AppodealInterstitialAdsHandler handler(ads, availability, clock, scheduler);
        handler.InitializePlacement(interstitialPlacement);
        Task<void> subscribed = handler.InitializeAdType();
        EXPECT_TRUE(handler.TryShowInterstitialAd(0)) << "the first attempt of a run passes";
        const auto closedAt = clock.Now;
        ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnClosed);
        clock.Now = closedAt + test.After;
        EXPECT_EQ(handler.TryShowInterstitialAd(test.Override), test.Shown) << test.After << " " << test.Override;
        if (test.Shown) ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnClosed);
        interstitialPlacement->LocalCapping = 10;
        // In the last case the gap is now 30 + 11 = 41 seconds, which passes only because the
        // capping dropped to 10. Where the second attempt was shown, the 11 seconds count from its
        // close.
        clock.Now = clock.Now + TimeSpan::FromSeconds(11);
        EXPECT_TRUE(handler.TryShowInterstitialAd(0)) << "a changed placement governs the next attempt";
        ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnClosed);
        // The placement object is shared by the cases, so the next one needs its 60 seconds back.
        interstitialPlacement->LocalCapping = 60;
    }
}

TEST_F(AdHandlersTest, AnInterstitialNotReadyOrNotAvailableShowsNothingAndAsksForNoLoad) {
    testing::LogCapture log;
    EXPECT_FALSE(interstitial.TryShowInterstitialAd(0));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Local capping has successfully passed."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "The interstitial AD is not ready yet."));
    availability->SetExplicitlyBlocked(true);
    ads.SetLoaded(AdType::Interstitial, true);
    EXPECT_FALSE(interstitial.TryShowInterstitialAd(0));
    // The streamed front() is evaluated only when the expectation fails, which means the list has
    // an entry to read.
    EXPECT_TRUE(ads.Requests.empty()) << ads.Requests.front();
}

// The awaited result says an ad started; the wait ends whether it closed or failed, and a second attempt during a
// display is refused instead of taking the first caller's wait.
TEST_F(AdHandlersTest, AnAwaitedInterstitialEndsWithItsDisplayWhicheverWayItEnds) {
    for (const auto end : {&AdTypeCallbacks::OnClosed, &AdTypeCallbacks::OnShowFailed}) {
        // A day's step puts the second turn well past the capping started by the first.
        clock.Now = clock.Now + TimeSpan::FromDays(1);
        ads.SetLoaded(AdType::Interstitial, true);
        auto first = interstitial.TryShowInterstitialAdAndAwaitClosure(1);
        ASSERT_TRUE(interstitial.IsWatchingAdCurrently());
        auto second = interstitial.TryShowInterstitialAdAndAwaitClosure(1);
        ASSERT_TRUE(second.IsDone());
        EXPECT_FALSE(second.Get());
        EXPECT_FALSE(first.IsDone());
        ads.Deliver(AdType::Interstitial, end);
        ASSERT_TRUE(first.IsDone());
        EXPECT_TRUE(first.Get());
        EXPECT_FALSE(interstitial.IsWatchingAdCurrently());
        // A failed show leaves the display time at the present moment just as a close does.
        EXPECT_EQ(interstitial.LastInterstitialDisplayTime(), clock.Now);
        EXPECT_EQ(ads.Requests.back(), "Cache 1") << "the next one is cached";
    }
    ads.SetLoaded(AdType::Interstitial, false);
    auto refused = interstitial.TryShowInterstitialAdAndAwaitClosure(0);
    ASSERT_TRUE(refused.IsDone());
    EXPECT_FALSE(refused.Get());
}

TEST_F(AdHandlersTest, AFailedLoadIsAskedAgainAfterTenSecondsUnlessALoadCameMeanwhile) {
    ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnFailedToLoad);
    Seconds(9.9);
    EXPECT_EQ(ads.Count("Cache 1"), 0);
    Seconds(0.2);
    EXPECT_EQ(ads.Count("Cache 1"), 1);
    ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnFailedToLoad);
    Seconds(5);
    ads.Deliver(AdType::Interstitial, &AdTypeCallbacks::OnLoaded);
    // Fifteen seconds have now passed since the second failure, so an uncancelled reload would
    // have raised the count to 2.
    Seconds(10);
    EXPECT_EQ(ads.Count("Cache 1"), 1) << "a success within ten seconds cancels the reload";
    ads.Deliver(AdType::RewardedVideo, &AdTypeCallbacks::OnFailedToLoad);
    Seconds(10.1);
    EXPECT_EQ(ads.Count("Cache 4"), 1);
}

// ---- rewarded ----

TEST_F(AdHandlersTest, ARewardedAdIsEarnedOnlyWhenItFinishes) {
    struct Case {
        const char* Name;
        std::vector<Event<> AdTypeCallbacks::*> Events;
        // Frames run after each event. With 0 both events fall within one frame; with 2 the close
        // has settled before the finish arrives.
        int FramesBetween;
        bool Earned;
        int Prizes;
        int Dismissed;
    };
    // A close alone does not settle the result at once, since a finish in the same frame still
    // earns it. A finish two frames later finds the task already ended false, yet the prizes
    // signal is still sent. A failed show sends neither signal.
    const Case cases[] = {
        {"finished, then closed", {&AdTypeCallbacks::OnFinished, &AdTypeCallbacks::OnClosed}, 0, true, 1, 1},
        {"closed, then finished in that frame",
         {&AdTypeCallbacks::OnClosed, &AdTypeCallbacks::OnFinished},
         0,
         true,
         1,
         1},
        {"closed early", {&AdTypeCallbacks::OnClosed}, 0, false, 0, 1},
        {"finished a frame too late", {&AdTypeCallbacks::OnClosed, &AdTypeCallbacks::OnFinished}, 2, false, 1, 1},
        {"failed to show", {&AdTypeCallbacks::OnShowFailed}, 0, false, 0, 0},
    };
    for (const auto& test : cases) {
        prizes = dismissed = 0;
        auto shown = StartRewarded();
        EXPECT_TRUE(rewarded.IsWatchingAdCurrently()) << test.Name;
        for (const auto event : test.Events) {
            ads.Deliver(AdType::RewardedVideo, event);
            for (int i = 0; i < test.FramesBetween; ++i) Frame();
        }
        // These frames give a close without a finish the time to settle as false.
        Frame();
        Frame();
        ASSERT_TRUE(shown.IsDone()) << test.Name;
        EXPECT_EQ(shown.Get(), test.Earned) << test.Name;
        EXPECT_EQ(prizes, test.Prizes) << test.Name;
        EXPECT_EQ(dismissed, test.Dismissed) << test.Name;
        EXPECT_FALSE(rewarded.IsWatchingAdCurrently()) << test.Name;
    }
}

TEST_F(AdHandlersTest, ARewardedAdNotLoadedInTimeAsksForALoadAndEarnsNothing) {
    auto atOnce = rewarded.ShowRewardedAd(0);
    ASSERT_TRUE(atOnce.IsDone()) << "no frame is waited with no time to wait";
    EXPECT_FALSE(atOnce.Get());
    EXPECT_EQ(ads.Count("Cache 4"), 1);

    auto waiting = rewarded.ShowRewardedAd(2);
    Seconds(1);
    EXPECT_FALSE(waiting.IsDone());
    Seconds(1.1);
    ASSERT_TRUE(waiting.IsDone());
    EXPECT_FALSE(waiting.Get());
    EXPECT_EQ(ads.Count("Cache 4"), 2);
}

TEST_F(AdHandlersTest, ANewerRewardedRequestCancelsAnOlderOneStillWaiting) {
    auto older = rewarded.ShowRewardedAd(5);
    auto newer = rewarded.ShowRewardedAd(5);
    Frame();
    ASSERT_TRUE(older.IsDone());
    EXPECT_FALSE(older.Get());
    // Both calls together have led to one load request so far, not one each.
    EXPECT_EQ(ads.Count("Cache 4"), 1);
    EXPECT_FALSE(newer.IsDone());
    ads.SetLoaded(AdType::RewardedVideo, true);
    Frame();
    EXPECT_EQ(ads.Requests.back(), "Show RewardedVideo");
    ads.Deliver(AdType::RewardedVideo, &AdTypeCallbacks::OnFinished);
    // The finish alone completes the task, with neither a close nor a further frame.
    ASSERT_TRUE(newer.IsDone());
    EXPECT_TRUE(newer.Get());
}

// A double tap while the next ad is already cached: the second call ends false and the first still completes.
TEST_F(AdHandlersTest, ASecondRewardedCallDuringADisplayEndsFalseAndTheFirstStillCompletes) {
    auto first = StartRewarded();
    // With an ad loaded, the refusal below can only come from the display in progress.
    ads.SetLoaded(AdType::RewardedVideo, true);
    auto second = rewarded.ShowRewardedAd(10);
    ASSERT_TRUE(second.IsDone());
    EXPECT_FALSE(second.Get());
    EXPECT_EQ(ads.Count("Show RewardedVideo"), 1);
    ads.Deliver(AdType::RewardedVideo, &AdTypeCallbacks::OnFinished);
    ads.Deliver(AdType::RewardedVideo, &AdTypeCallbacks::OnClosed);
    ASSERT_TRUE(first.IsDone());
    EXPECT_TRUE(first.Get());
    Frame();
    EXPECT_EQ(prizes, 1);
}

TEST_F(AdHandlersTest, UnavailableRewardedAdsEndFalseAtOnce) {
    // The fixture's rewarded handler has a provider the test cannot reach, so this one is built
    // over the provider that gets blocked.
    AppodealRewardedAdsHandler blocked(ads, availability, bus, scheduler);
    availability->SetExplicitlyBlocked(true);
    ads.SetLoaded(AdType::RewardedVideo, true);
    auto shown = blocked.ShowRewardedAd(10);
    ASSERT_TRUE(shown.IsDone());
    EXPECT_FALSE(shown.Get());
    EXPECT_TRUE(ads.Requests.empty());
}

// ---- banner ----

TEST_F(AdHandlersTest, TheBannerShowsAtItsPlacementsEdgeAndComesBackAfterABlock) {
    banner.ShowBannerAd();
    // The edge is read at each show, so a change to the placement needs no new initialization.
    bannerPlacement->Position = BannerPosition::Bottom;
    banner.ShowBannerAd();
    banner.BlockBannerAd();
    banner.ShowBannerAd();
    EXPECT_EQ(ads.Requests, (std::vector<std::string>{"Show BannerTop", "Show BannerBottom", "Hide Banner",
                                                      "Destroy Banner", "Show BannerBottom"}));
    // A position outside the known edges throws instead of falling back to one of them.
    bannerPlacement->Position = static_cast<BannerPosition>(7);
    EXPECT_THROW(banner.ShowBannerAd(), std::out_of_range);
}

TEST_F(AdHandlersTest, AnUnavailableBannerIsNotShownButStillHides) {
    levels.Info.currentLevelIndex = 1;
    banner.ShowBannerAd();
    banner.HideBannerAd();
    EXPECT_EQ(ads.Requests, (std::vector<std::string>{"Hide Banner"}));
}

}  // namespace
}  // namespace plumerin
