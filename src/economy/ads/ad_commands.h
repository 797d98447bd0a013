// The ad steps of the flows: each wraps one call on the mediation's start-up or on an ad handler.
#pragma once

#include "contracts/ads/ad_handlers.h"
#include "economy/ads/ad_placement_handler.h"
#include "economy/ads/ads_mediation_service_initializer.h"
#include "engine/di/command.h"

namespace plumerin {

class InitializeAdsMediationNetworkCommand final : public Command {
public:
    explicit InitializeAdsMediationNetworkCommand(IAdsMediationServiceInitializer& initializer)
        : _initializer(initializer) {}

protected:
    Task<void> Execute() override { return _initializer.InitializeMediationService(); }

private:
    IAdsMediationServiceInitializer& _initializer;
};

// Subscribes a handler to its service events; `Await` says whether the step waits for it.
template <class Placement, bool Await>
class InitializeAdTypeCommand : public Command {
public:
    explicit InitializeAdTypeCommand(IAdPlacementHandler<Placement>& handler) : _handler(handler) {}

protected:
    Task<void> Execute() override {
        if constexpr (Await) return _handler.InitializeAdType();
        _handler.InitializeAdType().Detach();
        return CompletedTask();
    }

private:
    IAdPlacementHandler<Placement>& _handler;
};

class InitializeBannerAdsCommand final : public InitializeAdTypeCommand<BannerAdPlacementInfo, true> {
    using InitializeAdTypeCommand::InitializeAdTypeCommand;
};
class InitializeInterstitialAdCommand final : public InitializeAdTypeCommand<InterstitialAdPlacementInfo, false> {
    using InitializeAdTypeCommand::InitializeAdTypeCommand;
};
class InitializeRewardedAdCommand final : public InitializeAdTypeCommand<RewardedAdPlacementInfo, false> {
    using InitializeAdTypeCommand::InitializeAdTypeCommand;
};

// A step that makes one call on a handler (an ad handler, the ad break) and completes at once.
template <class Handler, void (*Call)(Handler&)>
class AdHandlerCallCommand : public Command {
public:
    explicit AdHandlerCallCommand(Handler& handler) : _handler(handler) {}

protected:
    Task<void> Execute() override {
        Call(_handler);
        return CompletedTask();
    }

private:
    Handler& _handler;
};

namespace ad_calls {
inline void LoadBanner(IBannerAdsHandler& handler) { handler.LoadBannerAd(); }
inline void ShowBanner(IBannerAdsHandler& handler) { handler.ShowBannerAd(); }
inline void HideBanner(IBannerAdsHandler& handler) { handler.HideBannerAd(); }
inline void DestroyBanner(IBannerAdsHandler& handler) { handler.DestroyBannerAd(); }
inline void LoadInterstitial(IInterstitialAdsHandler& handler) { handler.LoadInterstitialAd(); }
// The result is not used.
inline void TryShowInterstitial(IInterstitialAdsHandler& handler) { handler.TryShowInterstitialAd(0); }
inline void LoadRewarded(IRewardedAdsHandler& handler) { handler.LoadRewardedAd(); }
// Started and not awaited: nothing is paid for it.
inline void ShowRewarded(IRewardedAdsHandler& handler) { handler.ShowRewardedAd(0).Detach(); }
}  // namespace ad_calls

class LoadBannerAdCommand final : public AdHandlerCallCommand<IBannerAdsHandler, ad_calls::LoadBanner> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class ShowBannerAdCommand final : public AdHandlerCallCommand<IBannerAdsHandler, ad_calls::ShowBanner> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class HideBannerAdCommand final : public AdHandlerCallCommand<IBannerAdsHandler, ad_calls::HideBanner> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class DestroyBannerAdCommand final : public AdHandlerCallCommand<IBannerAdsHandler, ad_calls::DestroyBanner> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class LoadInterstitialAdCommand final
    : public AdHandlerCallCommand<IInterstitialAdsHandler, ad_calls::LoadInterstitial> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class TryShowInterstitialAdCommand final
    : public AdHandlerCallCommand<IInterstitialAdsHandler, ad_calls::TryShowInterstitial> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class LoadRewardedAdCommand final : public AdHandlerCallCommand<IRewardedAdsHandler, ad_calls::LoadRewarded> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};
class ShowRewardedAdCommand final : public AdHandlerCallCommand<IRewardedAdsHandler, ad_calls::ShowRewarded> {
    using AdHandlerCallCommand::AdHandlerCallCommand;
};

// Waits until an interstitial that started has ended; goes on at once when none started.
class TryShowInterstitialAdAndAwaitClosureCommand final : public Command {
public:
    explicit TryShowInterstitialAdAndAwaitClosureCommand(IInterstitialAdsHandler& handler) : _handler(handler) {}

protected:
    Task<void> Execute() override { co_await _handler.TryShowInterstitialAdAndAwaitClosure(0); }

private:
    IInterstitialAdsHandler& _handler;
};

}  // namespace plumerin
