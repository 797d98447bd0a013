/*
 * Builds the home screen that the home tests run on. The constructor registers the components
 * named in the templates, binds the services and settings, and only then creates the bars, puts
 * them on the canvas and binds their two controllers. Tests that need the home window's offers and
 * daily rewards call BindHomeWindowServices as well, before they open it.
 */
#include "home/home_fixture.h"

#include "engine/gui/label.h"
#include "engine/render/animation_clip_player.h"
#include "engine/render/render_components.h"
#include "home/home_window/home_installer.h"
#include "home/shop/shop_installer.h"
#include "home/tutorials/blocker_tutorial_windows.h"
#include "ui/tutorials/tutorial_views.h"

namespace plumerin {
namespace {

// Wraps an object that someone else owns, such as a fixture member or a component of the bars, for
// a container that takes shared pointers. The empty deleter prevents a second delete; it does not
// keep the object alive, so the owner must last as long as the binding is used.
template <class T>
std::shared_ptr<T> Unowned(T& value) {
    return std::shared_ptr<T>(&value, [](T*) {});
}

}  // namespace

HomeTest::HomeTest() {
    registry.Register<TopPanelController>("TopPanelController");
    registry.Register<CoinsTopPanelElement>("CoinsTopPanelElement");
    registry.Register<LivesTopPanelElement>("LivesTopPanelElement");
    registry.Register<HomeHUDController>("HomeHUDController");
    registry.Register<HomeHUDElement>("HomeHUDElement");
    RegisterShopComponents(registry);
    RegisterHomeWindowComponents(registry);
    registry.Register<StartGameTutorialView>("StartGameTutorialView");
    registry.Register<TutorialPointerView>("TutorialPointerView");
    registry.Register<LivesWindow>("LivesWindow");
    registry.Register<LivesWindowView>("LivesWindowView");
    registry.Register<LivesHolder>("LivesHolder");
    registry.Register<LiveIcon>("LiveIcon");
    registry.Register<UnlockBoosterWindow>("UnlockBoosterWindow");
    registry.Register<UIElementMoveBetweenTargetsAnimator>("UIElementMoveBetweenTargetsAnimator");
    registry.Register<TextTimer>("TextTimer");
    registry.Register<AnimationClipPlayer>("AnimationClipPlayer");
    // Four names share one empty component, enough for the templates that mention them to be
    // built.
    registry.Register<CollectorStandIn>("UIEffectsFactoryCollectorView");
    registry.Register<CollectorStandIn>("UIEffectResourceIconAnimation");
    registry.Register<CollectorStandIn>("UIEffectResourceCoinIconAnimation");
    registry.Register<CollectorStandIn>("UIEffectResourceAmountText");

    container.Bind<IInventoryController>().FromInstance(wallet.Inventory);
    container.Bind<ILivesDataHandler>().FromInstance(wallet.Lives);
    container.Bind<LivesConfig>().FromInstance(wallet.Config);
    container.Bind<WallClock>().FromInstance(wallet.Clock);
    container.Bind<ILevelDataHandler>().FromInstance(Unowned(level));
    container.Bind<FrameScheduler>().FromInstance(Unowned(scheduler));
    container.Bind<IUIEffectsProvider>().FromInstance(flights);
    container.Bind<INotificationsManager>().FromInstance(switches);
    container.Bind<TopPanelConfig>().FromInstance(
        testing::ReadPackedShared<TopPanelConfig>("Settings/TopPanelConfig.json"));
    container.Bind<LivesWindowConfig>().FromInstance(
        testing::ReadPackedShared<LivesWindowConfig>("Settings/LivesWindowConfig.json"));
    container.Bind<BoosterDescriptionConfig>().FromInstance(
        testing::ReadPackedShared<BoosterDescriptionConfig>("Settings/BoosterDescriptionConfig.json"));

    _bars = registry.Instantiate(templates->Get("UI/HomeBars"));
    auto& canvasObject = canvas->Object();
    // Read before the bars are added, then used to place them directly after the windows: with
    // Windows at index 2 the bars go to 3, and later siblings are drawn on top.
    const int windows = RequireNode(canvasObject, "Windows").SiblingIndex();
    canvasObject.AddChild(_bars);
    _bars->SetSiblingIndex(windows + 1);
    // TopPanel() and HUD() look inside _bars, so these bindings cannot move up to the others.
    container.Bind<TopPanelController>().FromInstance(Unowned(TopPanel()));
    container.Bind<HomeHUDController>().FromInstance(Unowned(HUD()));
    Frame();
}

void HomeTest::BindHomeWindowServices() {
    // One object behind three interfaces, so a test switches all these offers through the same
    // set, On.
    container.Bind<ISpecialOfferHandler, IStarterPackHandler, IDailyBundleHandler>().FromInstance(offers);
    container.Bind<IRealTimeProvider>().FromInstance(realTime);
    Bus().Declare<FreeDailyRewardClaimedSignal>();
    Bus().Declare<PaidDailyRewardClaimedSignal>();
    // The signals are declared and the folder is attached before Initialize; keep this order when
    // the handler gains more of either.
    wallet.Folder.Attach(*dailyRewards);
    dailyRewards->Initialize();
    container.Bind<IDailyRewardsHandler>().FromInstance(dailyRewards);
    container.Bind<IFreeDailyRewardsInfoProvider, IPaidDailyRewardsInfoProvider>().FromInstance(
        std::make_shared<DailyRewardsInfoProvider>(*dailyRewards, *realTime));
    // A factory, unlike the instances above: notifiers is read when the lambda runs, so a test can
    // still fill it after this call, up to the first resolve. AsSingle then keeps that one
    // handler.
    container.Bind<IContentUnlockNotifiersHandler>()
        .FromMethod(
            [this](Container&) { return std::make_shared<ContentUnlockNotifiersHandler>(level, *realTime, notifiers); })
        .AsSingle();
}

}  // namespace plumerin
