#include "home/home_window/home_installer.h"

#include "contracts/level/home_screen.h"
#include "core/tools/account_deletion.h"
#include "engine/di/container.h"
#include "home/boosters/unlock_booster_window.h"
#include "home/lives/lives_window.h"
#include "home/profile/new_avatar_unlocked_window.h"
#include "home/shop/promotion_windows.h"
#include "home/shop/shop_offers_smart_configuration_handler.h"

namespace plumerin {

// The pop-up queue takes every action bound here, in binding order. Without boosters there is nothing to unlock;
// without the shop there is nothing to promote.
void HomeInstaller::InstallBindings(Container& container) {
    container.Bind<AccountDeletion>().To<AccountDeletion>().AsSingle();
    if (container.HasBinding<IShopOffersSmartConfigurationHandler>())
        container.Bind<IAutomaticSequenceActionByPriority, OpenShopPromotionWindowsSmartlyByPriority>()
            .To<OpenShopPromotionWindowsSmartlyByPriority>()
            .AsSingle();
    if (container.HasBinding<IBoosterUnlocks>())
        container.Bind<IAutomaticSequenceActionByPriority, UnlockBoosterActionByPriority>()
            .To<UnlockBoosterActionByPriority>()
            .AsSingle();
    container.Bind<IAutomaticSequenceActionByPriority, OpenNewAvatarUnlockedWindowActionByPriority>()
        .To<OpenNewAvatarUnlockedWindowActionByPriority>()
        .AsSingle();
    container.Bind<IAutomaticSequenceActionByPriority, OpenLivesWindowActionByPriority>()
        .To<OpenLivesWindowActionByPriority>()
        .AsSingle();
}

}  // namespace plumerin
