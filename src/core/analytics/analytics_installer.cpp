/*
 * Two installers together wire up analytics. SDKInstaller supplies the session that the outlet
 * built by AnalyticsInstaller resolves, so both have to be installed before that outlet is first
 * asked for. The outlet gets its collaborators through a factory, while the feature services are
 * bound by type and left to the container to construct. Window reporting is bound only where the
 * container already knows the window layer.
 */
#include "core/analytics/analytics_installer.h"

#include "core/analytics/ab_test_event_sender.h"
#include "core/analytics/appodeal_analytics_service.h"
#include "core/analytics/appsflyer_settings.h"
#include "core/analytics/facebook_controller.h"
#include "core/analytics/feature_analytics_services.h"
#include "core/analytics/session_analytics.h"
#include "core/configs/settings_asset.h"
#include "engine/di/container.h"
#include "engine/services/ads/ads_provider.h"
#include "engine/services/analytics/event_providers.h"

namespace plumerin {
namespace {

// Puts the interface and the concrete class into one single binding, so a request for either type
// reaches the same instance.
template <class Interface, class Service>
void BindService(Container& container) {
    // The `template` keyword is required because the type returned by Bind depends on the template
    // parameters.
    container.Bind<Interface, Service>().template To<Service>().AsSingle();
}

}  // namespace

void AnalyticsInstaller::InstallBindings(Container& container) {
    // The senders are gathered with ResolveAll, so another IAnalyticsEventSender binding would
    // reach the outlet without a change to this factory. The other three arguments are single
    // services that must be bound by the time the factory runs.
    container.Bind<IAnalyticsService, AppodealAnalyticsService>()
        .FromMethod([](Container& owner) {
            return std::make_shared<AppodealAnalyticsService>(
                owner.ResolveAll<IAnalyticsEventSender>(), owner.Resolve<ISessionAnalytics>(),
                owner.Resolve<IAdsProvider>(), owner.Resolve<IAttributionProvider>());
        })
        .AsSingle();
    // A fresh sender for each outlet that takes them; no one else asks for senders.
    container.Bind<IAnalyticsEventSender>().To<AppodealEventSender>().AsTransient();
    BindService<IAppLoadingAnalyticsService, AppLoadingAnalyticsService>(container);
    BindService<IBattlePassAnalyticsService, BattlePassAnalyticsService>(container);
    BindService<IDailyRewardsAnalyticsService, DailyRewardsAnalyticsService>(container);
    BindService<ILocationsAnalyticsService, LocationsAnalyticsService>(container);
    BindService<ISettingsAnalyticsService, SettingsAnalyticsService>(container);
    BindService<ITutorialAnalyticsService, TutorialAnalyticsService>(container);
    BindService<IWeeklyQuestAnalyticsService, WeeklyQuestAnalyticsService>(container);
    // Bound under the interface alone, unlike the services that go through BindService, so the
    // concrete class cannot be requested.
    container.Bind<IWelcomeBackAnalyticsService>().To<WelcomeBackAnalyticsService>().AsSingle();
    // Window reports need the window layer, which installs before this one wherever there are windows.
    if (container.HasBinding<IWindowFocusReports>())
        BindService<IUISystemAnalyticsService, UISystemAnalyticsService>(container);
    BindService<IShopAnalyticsService, ShopAnalyticsService>(container);
    BindService<IAdBreakAnalyticsService, AdBreakAnalyticsService>(container);
    BindService<IABTestAnalyticsService, ABTestAnalyticsService>(container);
    // Bound as its own type because SendABTestGroupAnalyticsEventCommand takes the concrete
    // sender, not an interface.
    container.Bind<ABTestEventSender>().ToSelf().AsSingle();
}

void SDKInstaller::InstallBindings(Container& container) {
    container.Bind<ISessionAnalytics, SessionAnalytics>().To<SessionAnalytics>().AsSingle();
    BindSettingsAsset<AppsflyerSettings>(container, "AppsflyerSettings");
    // NonLazy has the controller created even though no other object asks for it.
    container.Bind<FacebookController>().To<FacebookController>().AsSingle().NonLazy();
}

}  // namespace plumerin
