/*
 * Ties component types to the text names they are registered under, in one flat pass over the
 * registry it is given. Features with a registration function of their own are called with the
 * same registry, and the remaining types are named here one by one. The function reads no options,
 * has no conditions and keeps no state, so the set it registers is the same for the full game and
 * for a preview that leaves installers out.
 */
#include "app/component_list.h"

#include "board/installers/board_components.h"
#include "coloring/scene/coloring_components.h"
#include "core/app_state/app_initialization_root.h"
#include "core/haptics/game_object_vibration.h"
#include "core/notifications/notifications_request_view.h"
#include "core/tools/development_objects.h"
#include "core/tools/video_player_controller.h"
#include "economy/ads/ad_break_window.h"
#include "economy/leagues/leagues_components.h"
#include "engine/scene/component_registry.h"
#include "engine/services/video/frame_sequence_video.h"
#include "home/boosters/unlock_booster_window.h"
#include "home/debug_panel/debug_panel.h"
#include "home/debug_panel/debug_views.h"
#include "home/home_hud/home_hud_controller.h"
#include "home/home_window/home_installer.h"
#include "home/home_window/home_window.h"
#include "home/lives/lives_window.h"
#include "home/loading/loading_progress_view.h"
#include "home/loading/loading_progress_window.h"
#include "home/loading/loading_window.h"
#include "home/notices/notice_windows.h"
#include "home/profile/profile_components.h"
#include "home/settings/settings_window.h"
#include "home/shop/shop_installer.h"
#include "home/top_panel/top_panel_controller.h"
#include "home/tutorials/tutorial_sequences.h"
#include "level/boosters/booster_views.h"
#include "level/boosters/hammer_booster.h"
#include "level/state/revive/revive_effect.h"
#include "level/ui/game_window_installer.h"
#include "level/ui/level_end/confetti_shower.h"
#include "level/ui/level_end/leagues_gameplay_window.h"
#include "level/ui/level_end/level_completed_view.h"
#include "level/ui/level_end/level_end_windows.h"
#include "level/ui/level_end/revive_window.h"
#include "progression/battle_pass/battle_pass_popups.h"
#include "progression/battle_pass/battle_pass_tooltips.h"
#include "progression/battle_pass/battle_pass_window.h"
#include "progression/chest_opening/chest_open_animation_window.h"
#include "progression/daily_rewards/daily_rewards_installer.h"
#include "progression/weekly_quests/weekly_quests_window.h"
#include "progression/welcome_back/welcome_back_window.h"
#include "ui/animators/button_scale_animation.h"
#include "ui/animators/punch_scale_window_open_animator.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/animators/window_open_close_fade_animator.h"
#include "ui/cameras/game_cameras_controller.h"
#include "ui/controls/chest_reward_cell_view.h"
#include "ui/controls/click_and_hold_button_handler.h"
#include "ui/controls/fake_progress_view.h"
#include "ui/controls/flying_coins_particle_system_animator.h"
#include "ui/controls/loading_button.h"
#include "ui/controls/page_swipe_controller.h"
#include "ui/controls/raw_image.h"
#include "ui/controls/safe_area.h"
#include "ui/controls/ui_block_input.h"
#include "ui/controls/ui_effects_holder.h"
#include "ui/controls/ui_hider.h"
#include "ui/controls/ui_sounds.h"
#include "ui/effects/ui_effect_observers.h"
#include "ui/effects/ui_effect_particle_view.h"
#include "ui/timers/text_timer.h"
#include "ui/windows/no_internet_window.h"
#include "ui/windows/ui_blocker.h"
#include "ui/windows/ui_handler.h"
#include "ui/windows/ui_window_animator.h"

namespace plumerin {

// A new component needs its header included above and either a line here or one in its feature's
// own function. The string is separate from the type, so renaming a class leaves the registered
// name as it was until the text is changed too; in this list the two are spelled alike.
void RegisterGameComponents(ComponentRegistry& registry) {
    // The tutorial types and their names are listed in their own module, so searching this
    // function for one of them finds nothing.
    RegisterTutorialComponents(registry);
    registry.Register<AppInitializationRoot>("AppInitializationRoot");
    registry.Register<DisableOnPlayMode>("DisableOnPlayMode");
    // Registered without any build check, in release builds too, so the name is known wherever
    // this function runs.
    registry.Register<DestroyIfReleaseBuild>("DestroyIfReleaseBuild");
    registry.Register<VideoPlayerController>("VideoPlayerController");
    registry.Register<LoadingProgressWindow>("LoadingProgressWindow");
    registry.Register<LoadingProgressView>("LoadingProgressView");
    registry.Register<LoadingWindow>("LoadingWindow");
    // The window and its closing animator are two components with a name each; registering one
    // does not bring in the other.
    registry.Register<LoadingWindowCloseAnimator>("LoadingWindowCloseAnimator");
    registry.Register<FakeProgressView>("FakeProgressView");
    registry.Register<GameCamerasController>("GameCamerasController");
    registry.Register<RigVirtualCamera>("RigVirtualCamera");
    registry.Register<UIHandler>("UIHandler");
    registry.Register<UIBlocker>("UIBlocker");
    registry.Register<UIHider>("UIHider");
    registry.Register<UIEffectsHolder>("UIEffectsHolder");
    registry.Register<NoInternetWindow>("NoInternetWindow");
    registry.Register<UIWindowAnimator>("UIWindowAnimator");
    registry.Register<WindowOpenCloseFadeAnimator>("WindowOpenCloseFadeAnimator");
    registry.Register<PunchScaleWindowOpenAnimator>("PunchScaleWindowOpenAnimator");
    registry.Register<ButtonScaleDefaultAnimation>("ButtonScaleDefaultAnimation");
    // Has no header named after it. There are more types here than includes, because several
    // headers declare a group of related components.
    registry.Register<AnimatedSlider>("AnimatedSlider");
    registry.Register<UIElementMoveBetweenTargetsAnimator>("UIElementMoveBetweenTargetsAnimator");
    registry.Register<UIViewAppearDisappearFadeAnimator>("UIViewAppearDisappearFadeAnimator");
    registry.Register<UIViewAppearDisappearScaleAnimator>("UIViewAppearDisappearScaleAnimator");
    registry.Register<UIViewAppearOnEnableScaleAnimator>("UIViewAppearOnEnableScaleAnimator");
    registry.Register<ClickAndHoldButtonHandler>("ClickAndHoldButtonHandler");
    registry.Register<LoadingButton>("LoadingButton");
    registry.Register<UIBlockInput>("UIBlockInput");
    registry.Register<FlyingCoinsParticleSystemAnimator>("FlyingCoinsParticleSystemAnimator");
    registry.Register<ChestRewardCellView>("ChestRewardCellView");
    registry.Register<RawImage>("RawImage");
    registry.Register<ChestOpenAnimationWindow>("ChestOpenAnimationWindow");
    registry.Register<ChestAnimator>("ChestAnimator");
    // The battle pass has no registration function of its own, unlike the weekly quests further
    // down, so a new view for it has to be added to this run of lines.
    registry.Register<BattlePassWindow>("BattlePassWindow");
    registry.Register<BattlePassStageView>("BattlePassStageView");
    registry.Register<BattlePassRewardInfoView>("BattlePassRewardInfoView");
    registry.Register<BattlePassFinalChestView>("BattlePassFinalChestView");
    registry.Register<BattlePassAnimatedView>("BattlePassAnimatedView");
    registry.Register<BattlePassTutorialWithUnfoldingStepsView>("BattlePassTutorialWithUnfoldingStepsView");
    registry.Register<BattlePassTooltipsController>("BattlePassTooltipsController");
    registry.Register<BattlePassTooltipView>("BattlePassTooltipView");
    registry.Register<BattlePassAnnouncementWindow>("BattlePassAnnouncementWindow");
    registry.Register<BattlePassUnclaimedRewardsWindow>("BattlePassUnclaimedRewardsWindow");
    registry.Register<PageSwipeController>("PageSwipeController");
    registry.Register<PaginationDot>("PaginationDot");
    registry.Register<PaginationDotsController>("PaginationDotsController");
    registry.Register<ButtonClickSound>("ButtonClickSound");
    registry.Register<PointerEventSound>("PointerEventSound");
    registry.Register<GameObjectShortSound>("GameObjectShortSound");
    registry.Register<GameObjectSound>("GameObjectSound");
    registry.Register<SafeAreaScaler>("SafeAreaScaler");
    registry.Register<SafeAreaRectAnchorOverrider>("SafeAreaRectAnchorOverrider");
    registry.Register<UIEffectsFactoryCollectorView>("UIEffectsFactoryCollectorView");
    registry.Register<UIEffectsPoolCollectorView>("UIEffectsPoolCollectorView");
    registry.Register<UIEffectParticleView>("UIEffectParticleView");
    registry.Register<CoinsParticleView>("CoinsParticleView");
    registry.Register<LivesParticleView>("LivesParticleView");
    registry.Register<BoosterParticleView>("BoosterParticleView");
    registry.Register<WoodenParticleView>("WoodenParticleView");
    registry.Register<UIEffectsCounterView>("UIEffectsCounterView");
    // The names from here to UIEffectResourceVibration differ by a word or less, as with
    // IconAnimation and CoinIconAnimation. The compiler does not compare the string with the type,
    // so a copied line with only one half changed still builds and puts a type under the wrong
    // name.
    registry.Register<UIEffectResourceAmountText>("UIEffectResourceAmountText");
    registry.Register<UIEffectResourceCallbackAnimation>("UIEffectResourceCallbackAnimation");
    registry.Register<UIEffectResourceIconAnimation>("UIEffectResourceIconAnimation");
    registry.Register<UIEffectResourceCoinIconAnimation>("UIEffectResourceCoinIconAnimation");
    registry.Register<UIEffectResourceSound>("UIEffectResourceSound");
    registry.Register<UIEffectResourceVibration>("UIEffectResourceVibration");
    registry.Register<TextTimer>("TextTimer");
    registry.Register<AnimatedTimer>("AnimatedTimer");
    registry.Register<TextTimerCustom>("TextTimerCustom");
    registry.Register<TimerByDayAndHour>("TimerByDayAndHour");
    // An engine component, registered along with the game's own because this list covers both.
    registry.Register<FrameSequenceVideo>("FrameSequenceVideo");
    registry.Register<GameObjectVibration>("GameObjectVibration");
    registry.Register<NotificationsRequestView>("NotificationsRequestView");
    // This call and the two after it hand the registry to the home window, daily rewards and
    // welcome back modules, each of which keeps its own list.
    RegisterHomeWindowComponents(registry);
    RegisterDailyRewardsComponents(registry);
    RegisterWelcomeBackComponents(registry);
    // The board preview resolves this controller and switches its object off when its own coins
    // counter is shown.
    registry.Register<TopPanelController>("TopPanelController");
    registry.Register<CoinsTopPanelElement>("CoinsTopPanelElement");
    registry.Register<LivesTopPanelElement>("LivesTopPanelElement");
    registry.Register<HomeHUDController>("HomeHUDController");
    registry.Register<HomeHUDElement>("HomeHUDElement");
    registry.Register<LivesWindow>("LivesWindow");
    registry.Register<LivesWindowView>("LivesWindowView");
    registry.Register<LivesHolder>("LivesHolder");
    registry.Register<LiveIcon>("LiveIcon");
    registry.Register<UnlockBoosterWindow>("UnlockBoosterWindow");
    registry.Register<AdBreakWindow>("AdBreakWindow");
    registry.Register<EnableNotificationsWindow>("EnableNotificationsWindow");
    // Sits among the player's windows with no condition around it, like the debug components
    // below.
    registry.Register<TestWindowWithParameters>("TestWindowWithParameters");
    registry.Register<SettingsWindow>("SettingsWindow");
    registry.Register<DeleteAccountWindow>("DeleteAccountWindow");
    // The debug panel and the debug views are two separate lists, and calling one does not
    // register the other.
    RegisterDebugPanelComponents(registry);
    RegisterDebugViewComponents(registry);
    // Registration does not depend on installers: the board preview puts BoostersInstaller on its
    // left-out list and installs it again in its own bindings, and neither step changes these
    // lines.
    registry.Register<BoosterView>("BoosterView");
    registry.Register<BoosterHelperView>("BoosterHelperView");
    registry.Register<BoosterModeWindowAnimation>("BoosterModeWindowAnimation");
    registry.Register<HammerBoosterAnimation>("HammerBoosterAnimation");
    // The revive, restart and level end components stay registered when LevelFlowInstaller is left
    // out, as in the board preview. Leaving out an installer takes away its bindings, not the
    // names listed here.
    registry.Register<ReviveWindow>("ReviveWindow");
    registry.Register<ReviveEffect>("ReviveEffect");
    registry.Register<RestartWindow>("RestartWindow");
    registry.Register<LevelCompletedWindow>("LevelCompletedWindow");
    registry.Register<LevelCompletedView>("LevelCompletedView");
    registry.Register<LevelFailedWindow>("LevelFailedWindow");
    registry.Register<ConfettiShower>("ConfettiShower");
    RegisterProfileComponents(registry);
    RegisterBoardComponents(registry);
    RegisterGameWindowComponents(registry);
    RegisterShopComponents(registry);
    // Called even where TournamentsInstaller is left out; the same holds for the colouring
    // components below and LocationColoringFlowInstaller.
    RegisterLeaguesComponents(registry);
    RegisterColoringComponents(registry);
    RegisterWeeklyQuestsComponents(registry);
    // Listed by itself because its header belongs to the level end screens and not to the leagues
    // module, whose function is called above.
    registry.Register<LeaguesGameplayWindow>("LeaguesGameplayWindow");
}

}  // namespace plumerin
