/*
 * Builds the table that opens each listed window by its name. An entry pairs the name with a
 * callable, so building the table opens nothing; a window is created when its callable runs
 * against a UIHandler. Windows that need input get a sample made while the table is built and
 * copied into the callable, so repeated openings pass the same data. Two entries are written by
 * hand: the chest, which needs further calls after its creation, and the debug panel, which needs
 * its own template folder.
 */
#include "app/playtest/window_openers.h"

#include "economy/ads/ad_break_window.h"
#include "economy/leagues/leagues_window.h"
#include "home/boosters/unlock_booster_window.h"
#include "home/debug_panel/debug_panel.h"
#include "home/home_window/home_window.h"
#include "home/lives/lives_window.h"
#include "home/loading/loading_progress_window.h"
#include "home/loading/loading_window.h"
#include "home/notices/notice_windows.h"
#include "home/profile/new_avatar_unlocked_window.h"
#include "home/profile/user_info_window.h"
#include "home/profile/username_change_window.h"
#include "home/settings/settings_window.h"
#include "home/shop/promotion_windows.h"
#include "home/shop/shop_window.h"
#include "home/tutorials/blocker_tutorial_windows.h"
#include "home/tutorials/gameplay_tutorial_windows.h"
#include "level/ui/game_window.h"
#include "level/ui/level_end/leagues_gameplay_window.h"
#include "level/ui/level_end/level_end_windows.h"
#include "level/ui/level_end/revive_window.h"
#include "level/ui/pause_window.h"
#include "progression/battle_pass/battle_pass_popups.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "progression/chest_opening/chest_open_animation_window.h"
#include "progression/daily_rewards/daily_rewards_window.h"
#include "progression/weekly_quests/weekly_quests_window.h"
#include "progression/welcome_back/welcome_back_window.h"
#include "ui/windows/no_internet_window.h"

namespace plumerin {
namespace {

// The chest opens at once with a sample of prizes and waits for its tap.
WindowOpenerEntry ChestOpener() {
    // The lambda is itself a coroutine, so it must stay without captures: a captured value would
    // live in the closure, not in the coroutine's frame, and could be gone after the first
    // suspension.
    return {std::string(TypeId::Of<ChestOpenAnimationWindow>().ShortName()), [](UIHandler& windows) -> Task<void> {
                const auto window = co_await windows.CreateWindow<ChestOpenAnimationWindow>();
                // The {0} in a caption stands for the amount beside it, so x{0} with 2 reads x2
                // and {0}m with 30 reads 30m.
                window->ShowChestRewards(
                    {{"Coins", "{0}", 250}, {"BoosterHammer", "x{0}", 2}, {"InfinityLives", "{0}m", 30}});
                // Detached, not awaited: the animation waits for a tap, so awaiting it would keep
                // the opener from ending although the window is already open.
                Detach(window->PlayChestAnim());
            }};
}

WelcomeBackConfig SampleWelcomeBackGift() {
    WelcomeBackConfig gift;
    // Only the rewards are set; whatever else the config holds keeps its default.
    gift.Rewards = {{.Type = InventoryType::Coins, .Amount = 150, .Caption = "{0}"},
                    {.Type = InventoryType::InfinityLives, .Amount = 120, .Caption = "{0}"}};
    return gift;
}

}  // namespace

std::vector<WindowOpenerEntry> GameWindowOpeners() {
    // The initializer list is copied into the vector, so each entry, with the sample its callable
    // holds, must be copyable. Passing an argument to OpenerOf picks the overload that opens with
    // parameters; the argument's type is deduced, so each sample has to name its type and cannot
    // be bare braces.
    return {
        OpenerOf<LoadingProgressWindow>(UpdateLoadingProgressRequest{.Progress = 0}),
        OpenerOf<LoadingWindow>(LoadingWindowOptions{}),
        OpenerOf<NoInternetWindow>(),
        OpenerOf<GameWindow>(),
        OpenerOf<WeeklyQuestsWindow>(),
        OpenerOf<WeeklyQuestsTutorialWindow>(),
        OpenerOf<PauseWindow>(),
        OpenerOf<HomeWindow>(),
        OpenerOf<LivesWindow>(),
        OpenerOf<ShopWindow>(),
        OpenerOf<NoAdsPromotionWindow>(),
        OpenerOf<CupidsPromotionWindow>(),
        OpenerOf<NewYearPromotionWindow>(),
        OpenerOf<SantasOfferPromotionWindow>(),
        OpenerOf<StarterPackPromotionWindow>(),
        OpenerOf<UnlockBoosterWindow>(UnlockBoosterWindowParameters{.BoosterType = BoosterType::Hammer}),
        OpenerOf<NewAvatarUnlockedWindow>(),
        OpenerOf<UserInfoWindow>(),
        OpenerOf<UsernameChangeWindow>(),
        OpenerOf<AdBreakWindow>(),
        OpenerOf<SettingsWindow>(),
        OpenerOf<DeleteAccountWindow>(),
        OpenerOf<EnableNotificationsWindow>(),
        OpenerOf<TestWindowWithParameters>(TestWindowWithParametersParameters{}),
        OpenerOf<DailyRewardsWindow>(),
        OpenerOf<WelcomeBackWindow>(SampleWelcomeBackGift()),
        OpenerOf<ReviveWindow>(ReviveWindowParameters{.Objectives = {ObjectiveItem{ObjectiveType::Score, 0, 180},
                                                                     ObjectiveItem{ObjectiveType::StackBlockers, 0, 2}},
                                                      .CanReviveForAds = true,
                                                      .ReviveForCoinsCost = 100}),
        OpenerOf<RestartWindow>(),
        OpenerOf<LevelCompletedWindow>(),
        OpenerOf<LevelFailedWindow>(),
        OpenerOf<LeaguesWindow>(),
        OpenerOf<LeaguesGameplayWindow>(),
        OpenerOf<LeaguesTutorialWindow>(),
        ChestOpener(),
        OpenerOf<BattlePassWindow>(),
        OpenerOf<BattlePassAnnouncementWindow>(),
        OpenerOf<BattlePassUnclaimedRewardsWindow>(),
        // The panel's template lives in its own folder, apart from the game's windows.
        {"DebugPanelWindow",
         [](UIHandler& windows) {
             // Discard awaits the creation and drops the window pointer, which turns the typed
             // task into the Task<void> that WindowOpener asks for. The entry's name is a literal,
             // so unlike the others it does not follow a rename of the type.
             return detail::Discard(
                 windows.CreateWindow<DebugPanelWindow>(false, std::string(DebugPanelWindow::TemplateFolder)));
         }},
        OpenerOf<GameplayTutorialWindow>(GameplayTutorialOptions{}),
        OpenerOf<FirstLevelTutorialWindow>(GameplayTutorialOptions{.Steps = 3, .ShowPointer = true}),
        OpenerOf<BarrelTutorialWindow>(BlockerTutorialOptions{}),
        OpenerOf<GrassTutorialWindow>(BlockerTutorialOptions{}),
        OpenerOf<CarTilesTutorialWindow>(BlockerTutorialOptions{}),
        OpenerOf<GemTilesTutorialWindow>(BlockerTutorialOptions{}),
        OpenerOf<IceShardTutorialWindow>(BlockerTutorialOptions{}),
        OpenerOf<PolaroidPhotoTutorialWindow>(BlockerTutorialOptions{}),
    };
}

}  // namespace plumerin
