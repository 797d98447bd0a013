/*
 * Connects the shop to the rest of the game in two steps: component types are registered under the
 * names that templates use, and services are bound in the container as single instances. The
 * views, the promotion windows' timers and the smart choice then share one shop handler through
 * its different interfaces.
 */
#include "home/shop/shop_installer.h"

#include "economy/shop/free_shop_items_handler.h"
#include "economy/shop/shop_handler.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/scene/component_registry.h"
#include "home/shop/promotion_windows.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "home/shop/shop_opener.h"
#include "home/shop/shop_window.h"

namespace plumerin {

// Each string is a lookup key for templates, so renaming one here means renaming it in the
// templates that use it.
void RegisterShopComponents(ComponentRegistry& registry) {
    registry.Register<ShopWindow>("ShopWindow");
    registry.Register<DailyBundleView>("DailyBundleView");
    registry.Register<NoAdsBundleView>("NoAdsBundleView");
    registry.Register<SafetyNetBundleView>("SafetyNetBundleView");
    registry.Register<SpecialOfferBundleView>("SpecialOfferBundleView");
    registry.Register<StarterPackBundleView>("StarterPackBundleView");
    registry.Register<BundlesController>("BundlesController");
    registry.Register<FreeShopRewardElementButton>("FreeShopRewardElementButton");
    registry.Register<ShopFreeItemAvailabilityMarkDisplayer>("ShopFreeItemAvailabilityMarkDisplayer");
    registry.Register<NoAdsPromotionWindow>("NoAdsPromotionWindow");
    registry.Register<CupidsPromotionWindow>("CupidsPromotionWindow");
    registry.Register<NewYearPromotionWindow>("NewYearPromotionWindow");
    registry.Register<SantasOfferPromotionWindow>("SantasOfferPromotionWindow");
    registry.Register<StarterPackPromotionWindow>("StarterPackPromotionWindow");
    registry.Register<PromotionOfferTimer>("PromotionOfferTimer");
}

// The schedule is created at once, so its record exists before anything asks about an offer. The single-offer
// promotions are bound for the home window's offer buttons and stay out of the pop-up queue.
void ShopInstaller::InstallBindings(Container& container) {
    // ShopFreeItemAvailabilityMarkDisplayer subscribes to this signal to refresh its mark.
    container.Resolve<SignalBus>().Declare<FreeShopItemUpdatedSignal>();
    // Five contracts lead to one object, so an offer's availability and its time left come from
    // the same state whichever interface asks. The concrete type is listed because the smart
    // configuration handler takes a ShopHandler itself.
    container
        .Bind<IStarterPackHandler, IDailyBundleHandler, ISpecialOfferHandler, ISafetyNetBundleHandler, ShopHandler>()
        .To<ShopHandler>()
        .AsSingle()
        .NonLazy();
    // A single instance matters here: it holds the loaded configuration, the order of the offers
    // and the saved turn.
    container.Bind<IShopOffersSmartConfigurationHandler, ShopOffersSmartConfigurationHandler>()
        .To<ShopOffersSmartConfigurationHandler>()
        .AsSingle();
    // The mark displayer looks this one up by interface and copes with its absence.
    container.Bind<IFreeShopItemsHandler>().To<FreeShopItemsHandler>().AsSingle();
    container.Bind<IShopOpener>().To<ShopOpener>().AsSingle();
    // Bound under their own types and not as IAutomaticSequenceActionByPriority, which is what
    // keeps these three from being found as queue actions.
    container.Bind<StarterPackPromotionWindowShowByPriority>().ToSelf().AsSingle();
    container.Bind<SantasOfferPromotionWindowShowByPriority>().ToSelf().AsSingle();
    container.Bind<NewYearPromotionWindowShowByPriority>().ToSelf().AsSingle();
}

}  // namespace plumerin
