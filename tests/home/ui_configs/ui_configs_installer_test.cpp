/*
 * Installs the interface settings from the cooked assets into a bare container and checks that the
 * lookups the game relies on find usable entries. It reads the shipped data and not samples, so a
 * wrong edit to the settings can fail here with the code unchanged.
 */
#include "home/ui_configs/ui_configs_installer.h"
#include "contracts/level/level_complete_animation_config.h"
#include "economy/lives/lives_window_config.h"
#include "engine/assets/asset_store.h"
#include "engine/di/container.h"
#include "home/home_window/home_window_settings.h"
#include "home/top_panel/top_panel_config.h"
#include "level/boosters/booster_description_config.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace plumerin {
namespace {

// Sprites are named without an extension, so "icons/hammer" is looked for as "icons/hammer.svg"
// under the art folder set at build time.
bool ArtExists(const std::string& sprite) {
    return std::filesystem::exists(std::filesystem::path(PLUMERIN_ART_DIR) / (sprite + ".svg"));
}

// The shipped settings, bound by the installer: each lookup its users rely on finds what the game needs.
TEST(UIConfigsInstaller, BindsTheShippedSettingsWithAnEntryForEveryBoosterAndLivesState) {
    Container container;
    // The store is bound before anything is resolved, since the settings come out of it.
    container.Bind<AssetStore>().FromInstance(
        std::make_shared<AssetStore>(AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR).Value()));
    UIConfigsInstaller().InstallBindings(container);

    const auto& boosters = container.Resolve<BoosterDescriptionConfig>();
    // Written out by hand, so a new booster needs its own row here to be checked.
    const std::pair<BoosterType, InventoryType> spends[] = {
        {BoosterType::Hammer, InventoryType::BoosterHammer},
        {BoosterType::SwapPiles, InventoryType::BoosterSwapPiles},
        {BoosterType::SwitchHand, InventoryType::BoosterSwitchHand}};
    for (const auto& [booster, inventory] : spends) {
        const auto* info = boosters.GetBoosterInfoData(booster);
        // Stops the test on a missing entry, because the lines below read through the pointer.
        ASSERT_NE(info, nullptr) << EnumName(booster);
        EXPECT_EQ(info->InventoryType, inventory) << EnumName(booster);
        EXPECT_FALSE(info->Title.empty() || info->Description.empty()) << EnumName(booster);
        EXPECT_TRUE(ArtExists(info->Icon)) << info->Icon;
    }

    const auto& lives = container.Resolve<LivesWindowConfig>();
    // Goes through the enum itself, so a state added later without an entry fails at once.
    for (const auto state : EnumValues<LivesWindowViewType>()) {
        const auto* parameter = lives.GetLivesWindowParameter(state);
        ASSERT_NE(parameter, nullptr) << EnumName(state);
        EXPECT_EQ(parameter->ViewType, state);
        EXPECT_GT(parameter->WindowHeight, 0.0f) << EnumName(state);
    }

    const auto& panel = container.Resolve<TopPanelConfig>();
    EXPECT_EQ(panel.GetElementsForWindow("HomeWindow"),
              (std::vector<TopPanelElementType>{TopPanelElementType::Coins, TopPanelElementType::Lives}));
    EXPECT_EQ(panel.GetElementsForWindow("GameWindow"), (std::vector<TopPanelElementType>{TopPanelElementType::Coins}));
    EXPECT_TRUE(panel.GetElementsForWindow("homewindow").empty()) << "names match exactly";
    // A window that is not listed gives an empty list and no error, which leaves the panel without
    // counters.
    EXPECT_TRUE(panel.GetElementsForWindow("LoadingProgressWindow").empty());

    EXPECT_FALSE(container.Resolve<LevelCompleteAnimationConfig>().ConfettiEffects.empty());
    EXPECT_GT(container.Resolve<HomeWindowSettings>().MaxSideBarIcons, 0);
}

}  // namespace
}  // namespace plumerin
