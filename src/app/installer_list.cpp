/*
 * Supplies the table of feature installers from which the game's project container is filled. Game
 * takes the list after binding its own engine services and canvas parts, drops the entries whose
 * names appear in GameOptions::LeftOutInstallers, and hands the rest to ProjectContextInstaller.
 * Extra bindings from the options come next, and only then does the container start. An installer
 * that has no row here is not run by this route, even when its header is included.
 */
#include "app/installer_list.h"

#include "app/flows/app_flow_installer.h"
#include "app/flows/coloring_flow_installer.h"
#include "app/flows/level_road_installer.h"
#include "board/installers/stacking_installer.h"
#include "core/authentication/user_authenticator.h"
#include "core/configs/configs_installer.h"
#include "core/crash/crash_reporting.h"
#include "core/installers/core_installer.h"
#include "economy/ads/advertisement_installers.h"
#include "economy/game_data/game_data_dependencies_installer.h"
#include "economy/inventory/inventory_installer.h"
#include "economy/leagues/tournaments_installer.h"
#include "economy/rewards/level_rewards_installer.h"
#include "economy/user_data/user_data_installer.h"
#include "home/debug_panel/debug_panel.h"
#include "home/home_window/home_installer.h"
#include "home/shop/shop_installer.h"
#include "home/tutorials/tutorial_sequences.h"
#include "home/tutorials/tutorial_service.h"
#include "home/ui_configs/ui_configs_installer.h"
#include "level/boosters/boosters_installer.h"
#include "level/flow/level_flow_installer.h"
#include "level/skip/skip_level_installer.h"
#include "level/state/level_end_installer.h"
#include "level/ui/game_window_installer.h"
#include "progression/battle_pass/battle_pass_installer.h"
#include "progression/chest_opening/chest_with_rewards_opening_handler.h"
#include "progression/content_unlock/content_unlock_notifiers.h"
#include "progression/daily_rewards/daily_rewards_installer.h"
#include "progression/unlock_levels/unlock_levels_initializer.h"
#include "progression/weekly_quests/weekly_quests_installer.h"
#include "progression/welcome_back/welcome_back.h"
#include "ui/assets/addressables_installer.h"
#include "ui/automatic_actions/automatic_actions_sequence_installer.h"
#include "ui/cameras/cameras_installer.h"
#include "ui/input/input_installer.h"
#include "ui/windows/windows_installer.h"

#include "core/analytics/analytics_installer.h"
#include "core/installers/core_installer.h"
#include "ui/effects/ui_effects_installer.h"

namespace plumerin {

// Builds a fresh vector on each call, so Game can erase rows from its copy without affecting a
// later call. Since the sort is stable, swapping two rows changes the install order only when
// their priorities are equal: LevelFlowInstaller stays ahead of LevelEndInstaller if both share
// one. The string is what LeftOutInstallers is matched against, exactly: "ShopInstaller" there
// removes that single row and leaves its neighbours in order, while a name that matches nothing is
// ignored without an error. Keep each string equal to its class name, and list a class once, as
// neither this function nor that filter removes duplicates.
std::vector<InstallerEntry> FeatureInstallers() {
    // In the order of the game's installer table; the composition root sorts them stably by priority.
    return {
        MakeInstallerEntry<CoreInstaller>("CoreInstaller"),
        MakeInstallerEntry<AdvertisementDependenciesInstaller>("AdvertisementDependenciesInstaller"),
        MakeInstallerEntry<AddressablesInstaller>("AddressablesInstaller"),
        MakeInstallerEntry<AdvertisementFlowInstaller>("AdvertisementFlowInstaller"),
        MakeInstallerEntry<UserAuthenticationInstaller>("UserAuthenticationInstaller"),
        MakeInstallerEntry<ConfigsInstaller>("ConfigsInstaller"),
        MakeInstallerEntry<CrashReportingInstaller>("CrashReportingInstaller"),
        MakeInstallerEntry<LevelRewardsInstaller>("LevelRewardsInstaller"),
        MakeInstallerEntry<InventoryInstaller>("InventoryInstaller"),
        MakeInstallerEntry<AnalyticsInstaller>("AnalyticsInstaller"),
        MakeInstallerEntry<AppFlowInstaller>("AppFlowInstaller"),
        MakeInstallerEntry<LevelFlowInstaller>("LevelFlowInstaller"),
        MakeInstallerEntry<LevelEndInstaller>("LevelEndInstaller"),
        MakeInstallerEntry<SkipLevelInstaller>("SkipLevelInstaller"),
        MakeInstallerEntry<ShopInstaller>("ShopInstaller"),
        MakeInstallerEntry<BoostersInstaller>("BoostersInstaller"),
        MakeInstallerEntry<StackingInstaller>("StackingInstaller"),
        MakeInstallerEntry<LevelRoadInstaller>("LevelRoadInstaller"),
        MakeInstallerEntry<GameWindowInstaller>("GameWindowInstaller"),
        MakeInstallerEntry<InputInstaller>("InputInstaller"),
        MakeInstallerEntry<UserDataInstaller>("UserDataInstaller"),
        MakeInstallerEntry<TournamentsInstaller>("TournamentsInstaller"),
        MakeInstallerEntry<ChestOpeningInstaller>("ChestOpeningInstaller"),
        MakeInstallerEntry<BattlePassInstaller>("BattlePassInstaller"),
        MakeInstallerEntry<CamerasInstaller>("CamerasInstaller"),
        MakeInstallerEntry<WindowsInstaller>("WindowsInstaller"),
        MakeInstallerEntry<AutomaticActionsSequenceInstaller>("AutomaticActionsSequenceInstaller"),
        MakeInstallerEntry<HomeInstaller>("HomeInstaller"),
        MakeInstallerEntry<WeeklyQuestsInstaller>("WeeklyQuestsInstaller"),
        MakeInstallerEntry<ContentUnlockNotifiersInstaller>("ContentUnlockNotifiersInstaller"),
        MakeInstallerEntry<DailyRewardsInstaller>("DailyRewardsInstaller"),
        MakeInstallerEntry<FunctionalityUnlockInstaller>("FunctionalityUnlockInstaller"),
        MakeInstallerEntry<WelcomeBackInstaller>("WelcomeBackInstaller"),
        MakeInstallerEntry<DebugPanelInstaller>("DebugPanelInstaller"),
        MakeInstallerEntry<LocationColoringFlowInstaller>("LocationColoringFlowInstaller"),
        MakeInstallerEntry<TutorialInstaller>("TutorialInstaller"),
        // The level flow's tutorial chains: the feature, blocker and gameplay tutorials and their closings.
        MakeInstallerEntry<TutorialSequencesInstaller>("TutorialSequencesInstaller"),

        MakeInstallerEntry<SDKInstaller>("SDKInstaller"),
        MakeInstallerEntry<UIEffectsInstaller>("UIEffectsInstaller"),
        // Bound with the project, beside the installers the game finds, as the board's settings installer is.
        MakeInstallerEntry<UIConfigsInstaller>("UIConfigsInstaller"),
        MakeInstallerEntry<GameDataDependenciesInstaller>("GameDataDependenciesInstaller"),
    };
}

}  // namespace plumerin
