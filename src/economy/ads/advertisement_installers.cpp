/*
 * Wires advertising into the container in two parts. The dependencies installer declares the
 * signals, binds settings, mediation and handlers, and lists the start-up chain: mediation first,
 * then the handlers' subscriptions, then the first loads. The flow installer adds the availability
 * rules, the activity pacing and the ad break, and ties them to the application's signals. The two
 * meet in InitializeAdsSignal, which the second fires on application start to set off the chain
 * bound by the first.
 */
#include "economy/ads/advertisement_installers.h"

#include "core/app_state/application_signals.h"
#include "core/configs/settings_asset.h"
#include "economy/ads/ad_break_commands.h"
#include "economy/ads/ad_break_handler.h"
#include "economy/ads/ad_commands.h"
#include "economy/ads/ad_signals.h"
#include "economy/ads/ads_availability_providers.h"
#include "economy/ads/appodeal_ads_handlers.h"
#include "economy/ads/no_internet_notifier.h"
#include "economy/ads/user_activity.h"
#include "engine/di/command_binder.h"

#include <stdexcept>

namespace plumerin {
namespace {

// A placement written as null would leave a handler without its record: refused with the file's name.
void BindAdvertisementSettings(Container& container) {
    // One shared instance, so the remote values are applied to the same object that the
    // mediation's start-up reads its placements from. The null check runs when the settings are
    // made, not while the bindings are installed.
    container.Bind<AdvertisementSettings>()
        .FromMethod([](Container& owner) {
            auto settings =
                LoadSettingsAsset<AdvertisementSettings>(owner.Resolve<AssetStore>(), "AdvertisementSettings");
            const auto& placements = settings->AdvertisementSettingsWrapper;
            // The level-gated availability providers also dereference their placement without a
            // check of their own.
            if (!placements.BannerAdPlacementInfo || !placements.InterstitialAdPlacementInfo ||
                !placements.RewardedAdPlacementInfo)
                throw std::runtime_error(
                    "Settings asset Settings/AdvertisementSettings.json: every placement must be an object, not null");
            return settings;
        })
        .AsSingle();
}

// Binds all the interfaces and the class itself to one instance. With separate instances, the
// placement record and the event subscription would go to one object and the load and show calls
// to another.
template <class Handler, class... Interfaces>
void BindHandler(Container& container) {
    container.Bind<Interfaces..., Handler>().template To<Handler>().AsSingle();
}

}  // namespace

void AdvertisementDependenciesInstaller::InstallBindings(Container& container) {
    // Resolved during installation, so the signal bus must already be bound when this installer
    // runs.
    auto& bus = container.Resolve<SignalBus>();
    bus.Declare<InitializeAdsSignal>();
    bus.Declare<AdMediationServiceInitializedSignal>();
    bus.Declare<AdsConsentDialogDismissedSignal>();
    bus.Declare<RewardedAdDismissedSignal>();
    bus.Declare<RewardedAdPrizesReceivingSignal>();
    BindAdvertisementSettings(container);
    BindSettingsAsset<AppodealInitializeConfig>(container, "AppodealInitializeConfig");
    container.Bind<IAdsMediationServiceInitializer>().To<AppodealMediationServiceInitializer>().AsSingle();
    BindHandler<AppodealBannerAdsHandler, IBannerAdsHandler, IAdPlacementHandler<BannerAdPlacementInfo>>(container);
    BindHandler<AppodealInterstitialAdsHandler, IInterstitialAdsHandler,
                IAdPlacementHandler<InterstitialAdPlacementInfo>>(container);
    BindHandler<AppodealRewardedAdsHandler, IRewardedAdsHandler, IAdPlacementHandler<RewardedAdPlacementInfo>>(
        container);
    // The fallback for a handler that gets no provider of its own.
    container.Bind<IFunctionalityAvailabilityProvider>().To<DefaultFunctionalityAvailabilityProvider>().AsSingle();
    container.Bind<INoInternetNotifier>().To<NoInternetNotifier>().AsSingle();
    // The mediation's start-up: nothing else of the game waits for it.
    container.BindCommandToSignal<InitializeAdsSignal>()
        .ToCommand<InitializeAdsMediationNetworkCommand>()
        .ToCommand<InitializeBannerAdsCommand>()
        .ToCommand<InitializeInterstitialAdCommand>()
        .ToCommand<InitializeRewardedAdCommand>()
        .ToCommand<LoadBannerAdCommand>()
        .ToCommand<LoadInterstitialAdCommand>()
        .ToCommand<LoadRewardedAdCommand>();
}

void AdvertisementFlowInstaller::InstallBindings(Container& container) {
    // Each handler gets its own provider, made once since each handler is made once.
    container.Bind<IFunctionalityAvailabilityProvider>()
        .To<BannerAdsAvailabilityProvider>()
        .AsTransient()
        .WhenInjectedInto<AppodealBannerAdsHandler>();
    // With an AvailabilityLevelIndex of 5, a player at level index 4 gets no interstitials and one
    // at 5 does. The ad break asks the same handler for availability, so this gate holds it back
    // too.
    container.Bind<IFunctionalityAvailabilityProvider>()
        .To<InterstitialAdsAvailabilityProvider>()
        .AsTransient()
        .WhenInjectedInto<AppodealInterstitialAdsHandler>();
    // An instance of its own rather than the shared fallback, so a switch set on the fallback
    // would not reach rewarded ads.
    container.Bind<IFunctionalityAvailabilityProvider>()
        .To<RewardedAdsAvailabilityProvider>()
        .AsTransient()
        .WhenInjectedInto<AppodealRewardedAdsHandler>();
    // Pacing by the player's activity and the ad break. The ad break's record is loaded when the container starts,
    // since a focus gain during start-up may already run one.
    container.Bind<IUserActivityStatusInfoProvider, UserActivityStatusInfoProvider>()
        .To<UserActivityStatusInfoProvider>()
        .AsSingle();
    container.Bind<IAdsBasedOnUserActivityHandler>().To<AdsBasedOnUserActivityHandler>().AsSingle();
    // One is enough, since it holds only references and makes a new label for each gift.
    container.Bind<AdBreakRewardEffect>().To<AdBreakRewardEffect>().AsSingle();
    // Must be a single instance: the focus-lost command stores the time that the focus-gained
    // command measures from. A second instance would still hold DateTime::MinValue and find every
    // absence too long.
    container.Bind<IAdBreakHandler, AdBreakHandler>().To<AdBreakHandler>().AsSingle().NonLazy();

    container.BindCommandToSignal<AppStartedSignal>().ToCommand<FireSignalCommandWrapper<InitializeAdsSignal>>();
    // The remote values come first because ResetQuota reads the update interval when it sets a
    // deadline; in the other order, a quota started on this load would run on the old interval.
    container.BindCommandToSignal<MainSceneLoadedSignal>()
        .ToCommand<TryApplyAdParametersRemoteConfigCommand>()
        .ToCommand<StartAdBreakIntervalCommand>();
    // Focus lost at 12:00:00 and regained at 12:01:30 gives an absence of 90 seconds, which the
    // launch below compares with the cooldown and the allowed maximum.
    container.BindCommandToSignal<ApplicationFocusLostSignal>().ToCommand<CacheLastAdBreakBackgroundTimeCommand>();
    container.BindCommandToSignal<ApplicationFocusGainedSignal>().ToCommand<TryLaunchAdBreakCommand>();
}

}  // namespace plumerin
