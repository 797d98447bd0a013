/*
 * Makes five settings types available from the container, each loaded through the same helper.
 */
#include "home/ui_configs/ui_configs_installer.h"

#include "contracts/level/level_complete_animation_config.h"
#include "core/configs/settings_asset.h"
#include "economy/lives/lives_window_config.h"
#include "home/home_window/home_window_settings.h"
#include "home/top_panel/top_panel_config.h"
#include "level/boosters/booster_description_config.h"

namespace plumerin {

void UIConfigsInstaller::InstallBindings(Container& container) {
    // The string names the asset and the template argument gives the type it is read into, so the
    // two must be changed together.
    BindSettingsAsset<LevelCompleteAnimationConfig>(container, "LevelCompleteAnimationConfig");
    BindSettingsAsset<LivesWindowConfig>(container, "LivesWindowConfig");
    BindSettingsAsset<TopPanelConfig>(container, "TopPanelConfig");
    BindSettingsAsset<BoosterDescriptionConfig>(container, "BoosterDescriptionConfig");
    BindSettingsAsset<HomeWindowSettings>(container, "HomeWindowSettings");
}

}  // namespace plumerin
