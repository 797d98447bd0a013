// The start of the ads mediation service: its key and ad types, the placement records for the handlers, and the
// wait, without a time limit, for the service to report that it is initialised.
#pragma once

#include "economy/ads/ad_placement_handler.h"
#include "economy/ads/advertisement_settings.h"
#include "engine/async/completion_source.h"
#include "engine/base/event.h"

namespace plumerin {

class IAdsProvider;
class SignalBus;

class IAdsMediationServiceInitializer {
public:
    virtual ~IAdsMediationServiceInitializer() = default;
    virtual Task<void> InitializeMediationService() = 0;
};

class AppodealMediationServiceInitializer final : public IAdsMediationServiceInitializer {
public:
    AppodealMediationServiceInitializer(AppodealInitializeConfig& config, SignalBus& bus,
                                        AdvertisementSettings& settings,
                                        IAdPlacementHandler<BannerAdPlacementInfo>& banner,
                                        IAdPlacementHandler<InterstitialAdPlacementInfo>& interstitial,
                                        IAdPlacementHandler<RewardedAdPlacementInfo>& rewarded, IAdsProvider& ads)
        : _config(config),
          _bus(bus),
          _settings(settings),
          _banner(banner),
          _interstitial(interstitial),
          _rewarded(rewarded),
          _ads(ads) {}

    // Everything up to the wait runs inside the call, so the handlers hold their records before it first yields.
    // A repeated report of the service fires the initialised signal again.
    Task<void> InitializeMediationService() override;

private:
    AppodealInitializeConfig& _config;
    SignalBus& _bus;
    AdvertisementSettings& _settings;
    IAdPlacementHandler<BannerAdPlacementInfo>& _banner;
    IAdPlacementHandler<InterstitialAdPlacementInfo>& _interstitial;
    IAdPlacementHandler<RewardedAdPlacementInfo>& _rewarded;
    IAdsProvider& _ads;
    CompletionSource<> _initialized;
    ScopedConnection _initializedReport;
};

}  // namespace plumerin
