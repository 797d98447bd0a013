#include "economy/game_data/game_data_dependencies_installer.h"

#include "core/configs/settings_asset.h"
#include "economy/lives/lives_config.h"
#include "economy/rewards/general_rewards_settings.h"
#include "economy/rewards/level_rewards_controller.h"
#include "economy/shop/shop_config.h"

namespace plumerin {

// The notifications settings of this group are bound with the notifications themselves, in the core.
void GameDataDependenciesInstaller::InstallBindings(Container& container) {
    BindSettingsAsset<LivesConfig>(container, "LivesConfig");
    BindSettingsAsset<LevelRewardsConfig>(container, "LevelRewardsConfig");
    BindSettingsAsset<ShopConfig>(container, "ShopConfig");
    BindSettingsAsset<GeneralRewardsSettings>(container, "GeneralRewardsSettings");
}

}  // namespace plumerin
