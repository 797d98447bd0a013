/*
 * Turns load and show requests into calls on one ads provider, and its callbacks back into state,
 * awaited results and signals. An interstitial or rewarded show passes its checks, sets a watching
 * flag and, when awaited, parks the caller on a completion source; the closing, finish or
 * show-failure callback clears the flag and completes that source. Failed loads go through
 * AdReload, which calls the handler's own load method after the delay. Displays end only through
 * callbacks, so InitializeAdType, or InitializePlacement for rewarded ads, must have connected
 * them before the first show.
 */
#include "economy/ads/appodeal_ads_handlers.h"

#include "core/tools/string_log.h"
#include "economy/ads/ad_signals.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "engine/platform/wall_clock.h"
#include "engine/services/ads/ads_provider.h"

#include <stdexcept>

namespace plumerin {
namespace {

// The callback is taken by value, so the coroutine frame keeps it alive through the delay; a
// reference could dangle once Schedule returns.
Task<void> LoadLater(FrameScheduler& scheduler, CancellationToken token, std::function<void()> load) {
    co_await scheduler.Delay(AdReload::DelaySeconds, token);
    load();
}

}  // namespace

// ---- banner ----

void AppodealBannerAdsHandler::LoadBannerAd() { _ads.Cache(AdTypeMask(AdType::Banner)); }

void AppodealBannerAdsHandler::ShowBannerAd() {
    // Before the mediation hands over the placement there is no position to show it at.
    if (!IsAdTypeAvailable() || !_placement) return;
    switch (_placement->Position) {
        case BannerPosition::Top:
            _ads.Show(ShowStyle::BannerTop);
            return;
        case BannerPosition::Bottom:
            _ads.Show(ShowStyle::BannerBottom);
            return;
    }
    throw std::out_of_range("Banner position " + std::to_string(static_cast<int>(_placement->Position)) +
                            " is neither top nor bottom");
}

void AppodealBannerAdsHandler::HideBannerAd() { _ads.Hide(AdType::Banner); }

void AppodealBannerAdsHandler::DestroyBannerAd() {
    _ads.Hide(AdType::Banner);
    _ads.Destroy(AdType::Banner);
}

void AppodealBannerAdsHandler::BlockBannerAd() {
    _availability->SetExplicitlyBlocked(true);
    DestroyBannerAd();
}

// These connections only write to the log; showing and hiding do not depend on them. Clearing the
// group first keeps a second call from connecting each callback twice.
Task<void> AppodealBannerAdsHandler::InitializeAdType() {
    auto& banner = _ads.Callbacks.Banner;
    _callbacks.Clear();
    _callbacks.Add(banner.OnLoaded.Connect([] { LogInfo("Banner loaded"); }));
    _callbacks.Add(banner.OnFailedToLoad.Connect([] { LogInfo("Banner failed to load"); }));
    _callbacks.Add(banner.OnShown.Connect([] { LogInfo("Banner shown"); }));
    _callbacks.Add(banner.OnShowFailed.Connect([] { LogInfo("Banner show failed"); }));
    _callbacks.Add(banner.OnClicked.Connect([] { LogInfo("Banner clicked"); }));
    _callbacks.Add(banner.OnExpired.Connect([] { LogInfo("Banner expired"); }));
    return CompletedTask();
}

// ---- reload ----

void AdReload::Schedule(std::function<void()> load) {
    // Cancelling first leaves at most one retry waiting, so two failures in a row do not end in
    // two loads.
    Cancel();
    _pending.emplace();
    LoadLater(_scheduler, _pending->Token(), std::move(load)).Detach();
}

void AdReload::Cancel() {
    if (_pending) _pending->Cancel();
    _pending.reset();
}

// ---- interstitial ----

void AppodealInterstitialAdsHandler::LoadInterstitialAd() {
    // A load asked for now replaces the waiting retry. When the retry itself made this call, its
    // delay is already over and this only drops the spent source.
    _reload.Cancel();
    _ads.Cache(AdTypeMask(AdType::Interstitial));
}

bool AppodealInterstitialAdsHandler::TryShowInterstitialAd(int overriddenCapping) {
    if (!IsAdTypeAvailable() || !_placement) return false;
    // A positive override replaces the placement's capping; 0 or a negative value falls back to
    // it. The comparison is inclusive: with a capping of 60 and the last display ended at
    // 12:00:00, a call at 12:01:00 is refused and one a moment later goes on.
    const int capping = overriddenCapping > 0 ? overriddenCapping : _placement->LocalCapping;
    if (_clock.UtcNow() - _lastDisplayTime <= TimeSpan::FromSeconds(capping)) {
        LogInfo(StringLog::ToYellow("Local capping has not passed yet."));
        return false;
    }
    LogInfo(StringLog::ToGreen("Local capping has successfully passed."));
    if (_watching) {
        LogInfo(StringLog::ToYellow("An interstitial ad is already showing."));
        return false;
    }
    if (!_ads.IsLoaded(AdType::Interstitial)) {
        LogInfo(StringLog::ToYellow("The interstitial AD is not ready yet."));
        return false;
    }
    LogInfo(StringLog::ToGreen("Showing an interstitial ad."));
    _ads.Show(ShowStyle::Interstitial);
    _watching = true;
    return true;
}

// True means the ad was handed to the service and its display has ended, which includes a failure
// to show, since both events reach OnInterstitialClosed. A refusal gives false without waiting.
Task<bool> AppodealInterstitialAdsHandler::TryShowInterstitialAdAndAwaitClosure(int overriddenCapping) {
    if (!TryShowInterstitialAd(overriddenCapping)) co_return false;
    // The service answers on a later turn of the main loop, so the wait is in place before the display ends.
    _closing.emplace();
    co_await _closing->Wait();
    co_return true;
}

void AppodealInterstitialAdsHandler::BlockInterstitialAd() { _availability->SetExplicitlyBlocked(true); }

Task<void> AppodealInterstitialAdsHandler::InitializeAdType() {
    auto& interstitial = _ads.Callbacks.Interstitial;
    _callbacks.Clear();
    _callbacks.Add(interstitial.OnLoaded.Connect([this] { OnInterstitialLoaded(); }));
    _callbacks.Add(interstitial.OnFailedToLoad.Connect([this] { OnInterstitialFailedToLoad(); }));
    // A failure to show ends the display as a closing does: the capping restarts and the next ad is cached.
    _callbacks.Add(interstitial.OnShowFailed.Connect([this] { OnInterstitialClosed(); }));
    _callbacks.Add(interstitial.OnClosed.Connect([this] { OnInterstitialClosed(); }));
    return CompletedTask();
}

void AppodealInterstitialAdsHandler::Dispose() {
    _callbacks.Clear();
    _reload.Cancel();
}

void AppodealInterstitialAdsHandler::OnInterstitialLoaded() {
    _reload.Cancel();
    LogInfo(StringLog::ToGreen("Successfully loaded an interstitial ad!"));
}

void AppodealInterstitialAdsHandler::OnInterstitialFailedToLoad() {
    LogInfo(StringLog::ToYellow("Failed to load an interstitial ad!"));
    _reload.Schedule([this] { LoadInterstitialAd(); });
}

void AppodealInterstitialAdsHandler::OnInterstitialClosed() {
    // Time and flag are settled before the waiter resumes, so a new attempt made from there is
    // measured against this closing, not the previous one.
    _lastDisplayTime = _clock.UtcNow();
    _watching = false;
    // Taken out first: its waiter resumes inside the completion and may show the next ad at once.
    if (auto closing = std::exchange(_closing, std::nullopt)) closing->TrySetResult();
    LoadInterstitialAd();
}

// ---- rewarded ----

void AppodealRewardedAdsHandler::LoadRewardedAd() {
    _reload.Cancel();
    LogInfo("Trying to load a new rewarded ad.");
    _ads.Cache(AdTypeMask(AdType::RewardedVideo));
}

Task<bool> AppodealRewardedAdsHandler::ShowRewardedAd(float awaitTime) {
    if (!IsAdTypeAvailable()) co_return false;
    // Waits up to awaitTime for a load. Without one, the service is asked again, so that a later
    // call may find an ad, and this call ends false.
    if (!co_await AwaitLoaded(awaitTime)) {
        LoadRewardedAd();
        co_return false;
    }
    if (!_ads.IsLoaded(AdType::RewardedVideo)) {
        LogInfo("Rewarded ad not ready yet.");
        co_return false;
    }
    // Checked before the emplace below, which would replace the completion source the first caller
    // still waits on.
    if (_watching) {
        LogInfo(StringLog::ToYellow("A rewarded ad is already showing."));
        co_return false;
    }
    // The service answers on a later turn of the main loop, so the wait is in place before the display ends.
    _display.emplace();
    _ads.Show(ShowStyle::RewardedVideo);
    _watching = true;
    co_return co_await _display->Wait();
}

Task<bool> AppodealRewardedAdsHandler::AwaitLoaded(float awaitTime) {
    // Cancelling the old source tells an older wait to stop, and the local token ties this loop to
    // its own source even after a newer call replaces the member.
    _loadingWait.Cancel();
    _loadingWait = CancellationSource();
    const auto token = _loadingWait.Token();
    const double start = _scheduler.Now();
    // An ad that is already loaded, or an awaitTime of 0, skips the loop and answers without
    // waiting a frame. With a start of 100 and an awaitTime of 5, polling goes on each frame until
    // the clock reaches 105.
    while (!_ads.IsLoaded(AdType::RewardedVideo) && _scheduler.Now() - start < awaitTime) {
        if (token.IsCancelled()) co_return false;
        co_await _scheduler.NextFrame(_lifetime.Token());
    }
    co_return _ads.IsLoaded(AdType::RewardedVideo);
}

void AppodealRewardedAdsHandler::InitializePlacement(std::shared_ptr<RewardedAdPlacementInfo> placement) {
    _placement = std::move(placement);
    auto& rewarded = _ads.Callbacks.RewardedVideo;
    _callbacks.Clear();
    _callbacks.Add(rewarded.OnLoaded.Connect([this] { OnRewardedVideoLoaded(); }));
    _callbacks.Add(rewarded.OnFailedToLoad.Connect([this] { OnRewardedVideoFailedToLoad(); }));
    // The next ad is cached while this one plays.
    _callbacks.Add(rewarded.OnShown.Connect([this] { LoadRewardedAd(); }));
    _callbacks.Add(rewarded.OnShowFailed.Connect([this] { OnRewardedVideoShowFailed(); }));
    _callbacks.Add(rewarded.OnClosed.Connect([this] { OnRewardedVideoClosed(); }));
    _callbacks.Add(rewarded.OnFinished.Connect([this] { OnRewardedVideoFinished(); }));
}

void AppodealRewardedAdsHandler::Dispose() {
    _callbacks.Clear();
    _reload.Cancel();
    _loadingWait.Cancel();
    _lifetime.Cancel();
}

void AppodealRewardedAdsHandler::OnRewardedVideoLoaded() {
    _reload.Cancel();
    LogInfo(StringLog::ToGreen("Successfully loaded an rewarded ad!"));
}

void AppodealRewardedAdsHandler::OnRewardedVideoFailedToLoad() {
    LogInfo(StringLog::ToYellow("Failed to load an rewarded ad!"));
    _reload.Schedule([this] { LoadRewardedAd(); });
}

void AppodealRewardedAdsHandler::OnRewardedVideoShowFailed() {
    LoadRewardedAd();
    _watching = false;
    CompleteDisplay(false);
}

void AppodealRewardedAdsHandler::OnRewardedVideoClosed() { CheckClosing().Detach(); }

// One frame later, so that a finish the service reports right after the closing still counts as earned.
Task<void> AppodealRewardedAdsHandler::CheckClosing() {
    co_await _scheduler.NextFrame(_lifetime.Token());
    // If the finish came first, it has already taken the display and this false reaches nobody.
    // The dismissed signal below fires either way.
    CompleteDisplay(false);
    _watching = false;
    _bus.Fire(RewardedAdDismissedSignal{});
}

void AppodealRewardedAdsHandler::OnRewardedVideoFinished() {
    _watching = false;
    // The waiter gets its true before the prizes signal goes out, so its code runs ahead of the
    // signal's listeners, up to its next wait.
    CompleteDisplay(true);
    _bus.Fire(RewardedAdPrizesReceivingSignal{});
}

void AppodealRewardedAdsHandler::CompleteDisplay(bool earned) {
    // Taken out first: its waiter resumes inside the completion and may ask for the next ad at once.
    if (auto display = std::exchange(_display, std::nullopt)) display->TrySetResult(earned);
}

}  // namespace plumerin
