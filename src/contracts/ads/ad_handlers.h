// The game's three ad services, the pacing of the end-of-level interstitial and the no-internet notice, as every
// feature that shows an ad reaches them.
#pragma once

#include "engine/async/task.h"

namespace plumerin {

class IBannerAdsHandler {
public:
    virtual ~IBannerAdsHandler() = default;
    virtual void LoadBannerAd() = 0;
    // Nothing while the banner is unavailable; otherwise at the placement's position, once one has loaded.
    virtual void ShowBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual void BlockBannerAd() = 0;
};

class IInterstitialAdsHandler {
public:
    virtual ~IInterstitialAdsHandler() = default;
    // From a show that was taken until the display has ended.
    virtual bool IsWatchingAdCurrently() const = 0;
    virtual void LoadInterstitialAd() = 0;
    // `overriddenCapping` seconds above 0 replace the placement's capping for this attempt. True when an ad started.
    virtual bool TryShowInterstitialAd(int overriddenCapping) = 0;
    // True once a started ad has ended, closed or failed to show; false at once when none started.
    virtual Task<bool> TryShowInterstitialAdAndAwaitClosure(int overriddenCapping) = 0;
    virtual void BlockInterstitialAd() = 0;
};

class IRewardedAdsHandler {
public:
    virtual ~IRewardedAdsHandler() = default;
    virtual bool IsWatchingAdCurrently() const = 0;
    virtual void LoadRewardedAd() = 0;
    // Waits up to `awaitTime` seconds for an ad to load. True only when the ad was watched to its end, so the
    // caller pays its prize; every other outcome, a second call during a display included, is false.
    virtual Task<bool> ShowRewardedAd(float awaitTime) = 0;
};

// Paces the end-of-level interstitial by the player's activity: so many levels after the last one shown go without.
class IAdsBasedOnUserActivityHandler {
public:
    virtual ~IAdsBasedOnUserActivityHandler() = default;
    // True when the interstitial is to be left out at the current level.
    virtual Task<bool> ShouldSkipAdAtCurrentLevel() = 0;
    // After an interstitial was shown: the current level becomes the one of the last ad.
    virtual void CacheLastAdWatchLevelIndex() = 0;
};

// After a rewarded ad that was not watched: tells the player when the likely cause is a missing connection.
class INoInternetNotifier {
public:
    virtual ~INoInternetNotifier() = default;
    // Ends once the notice is open, or at once when the device is online.
    virtual Task<void> ShowNoInternetWindowIfNecessary() = 0;
};

}  // namespace plumerin
