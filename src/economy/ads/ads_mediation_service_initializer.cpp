/*
 * Starts the mediation service, hands the three handlers their placement records and suspends
 * until the service reports back. The report arrives in a callback that completes `_initialized`,
 * which the coroutine awaits, and fires the signal.
 */
#include "economy/ads/ads_mediation_service_initializer.h"

#include "core/tools/string_log.h"
#include "economy/ads/ad_signals.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "engine/services/ads/ads_provider.h"

namespace plumerin {

Task<void> AppodealMediationServiceInitializer::InitializeMediationService() {
    LogInfo("Initializing the ads mediation service.");
    // Connected before Initialize, so a report made during that call is not missed.
    _initializedReport = _ads.Callbacks.OnInitialized.Connect([this] {
        _initialized.TrySetResult();
        LogInfo(StringLog::ToGreen("Appodeal SDK Initialized"));
        _bus.Fire(AdMediationServiceInitializedSignal{});
    });
    _ads.Initialize(_config.AppKeyAndroid, AllAdTypes);
    const auto& placements = _settings.AdvertisementSettingsWrapper;
    _banner.InitializePlacement(placements.BannerAdPlacementInfo);
    _interstitial.InitializePlacement(placements.InterstitialAdPlacementInfo);
    _rewarded.InitializePlacement(placements.RewardedAdPlacementInfo);
    co_await _initialized.Wait();
}

}  // namespace plumerin
