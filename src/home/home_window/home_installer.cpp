/*
 * Connects the home screen to the engine in two independent steps. One registers its components
 * under the names that templates use; the other binds the pop-up actions and the account deletion
 * service into the container. Two of the actions depend on bindings made elsewhere, so the
 * installer has to run after the ones that provide them.
 */
#include "home/home_window/home_installer.h"

#include "contracts/level/home_screen.h"
#include "core/tools/account_deletion.h"
#include "engine/di/container.h"
#include "engine/scene/component_registry.h"
#include "home/boosters/unlock_booster_window.h"
#include "home/home_window/battle_pass_event_button_view.h"
#include "home/home_window/daily_rewards_event_button_view.h"
#include "home/home_window/home_window.h"
#include "home/home_window/home_window_event_button_view.h"
#include "home/home_window/promotion_event_buttons.h"
#include "home/home_window/weekly_quests_event_button_view.h"
#include "home/lives/lives_window.h"
#include "home/profile/new_avatar_unlocked_window.h"
#include "home/shop/promotion_windows.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"
#include "progression/daily_rewards/daily_rewards_handler.h"
#include "progression/welcome_back/welcome_back.h"

namespace plumerin {

// The strings are the link to the templates: changing one here without changing the templates that
// use it leaves them naming an unknown component.
void RegisterHomeWindowComponents(ComponentRegistry& registry) {
    registry.Register<HomeWindow>("HomeWindow");
    registry.Register<HomeWindowOpenAnimator>("HomeWindowOpenAnimator");
    registry.Register<HomeWindowCloseAnimator>("HomeWindowCloseAnimator");
    registry.Register<UserInfoView>("UserInfoView");
    registry.Register<SideIconsPanelView>("SideIconsPanelView");
    // HomeWindow looks for this one on its own object and simply skips the notices when it isn't
    // there.
    registry.Register<HomeWindowContentUnlockNotifiersController>("HomeWindowContentUnlockNotifiersController");
    // HomeWindow fetches the buttons on its list as HomeWindowEventButtonView, so a new button put
    // there needs that base class as well as a registration here.
    registry.Register<DailyRewardsEventButtonView>("DailyRewardsEventButtonView");
    registry.Register<HomeWindowBattlePassButton>("HomeWindowBattlePassButton");
    registry.Register<NewYearEventButtonView>("NewYearEventButtonView");
    registry.Register<SantasOfferEventButtonView>("SantasOfferEventButtonView");
    registry.Register<CupidsEventButtonView>("CupidsEventButtonView");
    registry.Register<NoAdsEventButtonView>("NoAdsEventButtonView");
    registry.Register<StarterPackEventButtonView>("StarterPackEventButtonView");
    registry.Register<DailyBundleEventButtonView>("DailyBundleEventButtonView");
    registry.Register<WeeklyQuestsEventButtonView>("WeeklyQuestsEventButtonView");
}

// The pop-up queue takes every action bound here, in binding order, and runs them by priority: the welcome-back
// gift and the shop's promotion share the first place, the gift bound first. Without boosters there is nothing to
// unlock; without the shop there is nothing to promote.
void HomeInstaller::InstallBindings(Container& container) {
    // Each action is bound under the shared interface, through which the queue finds it, and under
    // its own type, with AsSingle making both lead to one instance.
    container.Bind<IAutomaticSequenceActionByPriority, OpenWelcomeBackActionByPriority>()
        .To<OpenWelcomeBackActionByPriority>()
        .AsSingle();
    // Bound under its own type alone, so the pop-up queue doesn't pick it up.
    container.Bind<AccountDeletion>().To<AccountDeletion>().AsSingle();
    // The check sees what is bound at this moment. A shop bound later would not bring the action
    // in, and nothing would report it.
    if (container.HasBinding<IShopOffersSmartConfigurationHandler>())
        container.Bind<IAutomaticSequenceActionByPriority, OpenShopPromotionWindowsSmartlyByPriority>()
            .To<OpenShopPromotionWindowsSmartlyByPriority>()
            .AsSingle();
    // This action and the avatar and lives ones below are bound without a condition, so they join
    // the queue wherever this installer runs.
    container.Bind<IAutomaticSequenceActionByPriority, OpenDailyRewardsActionByPriority>()
        .To<OpenDailyRewardsActionByPriority>()
        .AsSingle();
    // The Low priority in the header matters here: level play has to bind IBoosterUnlocks first,
    // or the unlock action is left out without an error.
    if (container.HasBinding<IBoosterUnlocks>())
        container.Bind<IAutomaticSequenceActionByPriority, UnlockBoosterActionByPriority>()
            .To<UnlockBoosterActionByPriority>()
            .AsSingle();
    container.Bind<IAutomaticSequenceActionByPriority, OpenNewAvatarUnlockedWindowActionByPriority>()
        .To<OpenNewAvatarUnlockedWindowActionByPriority>()
        .AsSingle();
    // Being bound last doesn't by itself make this action run last; its priority decides that, and
    // binding order only settles ties.
    container.Bind<IAutomaticSequenceActionByPriority, OpenLivesWindowActionByPriority>()
        .To<OpenLivesWindowActionByPriority>()
        .AsSingle();
}

}  // namespace plumerin
