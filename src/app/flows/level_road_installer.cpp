/*
 * Binds six signals to ordered command sequences that carry the player from home into a level and
 * back. Control passes between the sequences by signals: the two play routes load and activate a
 * level and then announce its start, and leaving a level leads to the return home. They also
 * overlap through shared state, chiefly the loading window and the interface blocker, which one
 * sequence may open or enable and another close or release. A step moved in one sequence can
 * therefore upset another.
 */
#include "app/flows/level_road_installer.h"

#include "app/flows/app_flow_commands.h"
#include "coloring/flow/coloring_signals.h"
#include "core/analytics/analytics_commands.h"
#include "core/commands/functionality_readiness.h"

#include "economy/ads/ad_commands.h"
#include "engine/di/command_binder.h"
#include "engine/di/container.h"
#include "home/home_window/home_window.h"
#include "home/loading/loading_window.h"
#include "home/loading/loading_window_commands.h"
#include "level/data/level_data_handler.h"
#include "level/flow/level_flow_controller.h"
#include "level/scene/level_scene_loading_handler.h"
#include "level/state/board_setup_commands.h"
#include "level/state/game_state.h"
#include "level/state/last_level_state.h"
#include "level/state/level_analytics.h"
#include "level/ui/game_window.h"
#include "ui/automatic_actions/automatic_actions_sequence.h"
#include "ui/cameras/camera_commands.h"
#include "ui/windows/window_commands.h"

namespace plumerin {

// Each chain lists its commands in the order of its ToCommand calls, so that order is the
// behaviour to preserve. Both play routes put the lives check ahead of the blocker, so a run that
// stops at the check has not yet enabled it. Both also close the colouring scene before loading
// the level, and fire the level's start only after activating it.
void LevelRoadInstaller::InstallBindings(Container& container) {
    // A new player's first level, started during start-up under its loading-progress window, which this run
    // finishes.
    container.BindCommandToSignal<PlayFirstLevelSignal>()
        .ToCommand<CheckLivesCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<FireSignalCommandWrapper<CloseColoringSceneSignal>>()
        .ToCommand<FireSignalCommandWrapper<LoadLevelSignal>>()
        .ToCommand<FireSignalCommandWrapper<ActivateLevelSignal>>()
        .ToCommand<FireLevelStartedWithAwaitSignalCommand>()
        .ToCommand<UpdateLoadingProgressCommand>(UpdateLoadingProgressRequest{100})
        .ToCommand<AwaitUntilLoadingProgressWindowFinishesCommand>()
        .ToCommand<SendLoadingEndedAnalyticsEventCommand>()
        .ToCommand<CloseWindowCommandWrapper<LoadingProgressWindow>>();

    // Runs the automatic actions alone, without opening HomeWindow or touching the blocker. The
    // argument is true here and in the usual start, but false on the way back from a level.
    container.BindCommandToSignal<StartCustomGameSignal>().ToCommand<StartAutomaticActionsSequenceIfAvailable>(true);
    // Home's pop-ups hold the blocker from before home opens until their pass ends, so no level can start under
    // them and leave one of them open over the board behind the level's own blocker.
    container.BindCommandToSignal<StartUsualGameSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<StartAutomaticActionsSequenceIfAvailable>(true);

    // The home window's play button. The colouring scene goes once the loading window covers it.
    container.BindCommandToSignal<PlayLevelSignal>()
        .ToCommand<CheckLivesCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<LoadingWindow, LoadingWindowOptions>>(LoadingWindowOptions{})
        .ToCommand<FireSignalCommandWrapper<CloseColoringSceneSignal>>()
        .ToCommand<FireSignalCommandWrapper<LoadLevelSignal>>()
        .ToCommand<FireSignalCommandWrapper<ActivateLevelSignal>>()
        .ToCommand<FireLevelStartedWithAwaitSignalCommand>();

    // The grid is set up before the locked tiles are updated. The hand waits for LoadingWindow to
    // close, and it is the LevelStartedSignal chain that closes it, so this chain finishes only
    // alongside that one.
    container.BindCommandToSignal<LevelReadySignal>()
        .ToCommand<GridSetupFromDataCommand>()
        .ToCommand<UpdateCurrentLevelPlayInfoCommand>()
        .ToCommand<UpdateLockedTilesCommand>()
        .ToCommand<AwaitWindowClosedCommand<LoadingWindow>>()
        .ToCommand<HandGenerateCommand>();

    // HomeWindow closes while LoadingWindow is still up, and LoadingWindow closes only after
    // GameWindow has opened, so the change of screens stays covered. The blocker enabled by either
    // play route is released here, once the condition checker is on; without that step this file's
    // level start would leave it enabled. The lost check follows the release.
    container.BindCommandToSignal<LevelStartedSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<ResetLastLevelStateCommand>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<AwaitUntilLoadingWindowFinishesCommand>()
        .ToCommand<SwitchToGameCameraCommand>()
        .ToCommand<StackMovementEnableCommand>()
        .ToCommand<TileTappingEnableCommand>()
        .ToCommand<GameStartedChangeStateCommand>()
        .ToCommand<SendLevelStartedAnalyticsEventCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<GameWindow>>()
        .ToCommand<GameCameraResizeCommand>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<LoadingWindow>>()
        .ToCommand<EnableGameConditionCheckerCommand>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<CheckGameLostCommand>()
        .ToCommand<ShowBannerAdCommand>();

    // Pausing, the condition checker and the board's input go first, so the level is at rest
    // before its windows close. CloseAllWindowsCommand has to precede the opening of
    // LoadingWindow, or it would close that one too. The window opened here is closed by the
    // ReturnHomeSignal chain below.
    container.BindCommandToSignal<ExitLevelSignal>()
        .ToCommand<GamePauseChangeStateCommand>()
        .ToCommand<DisableGameConditionCheckerCommand>()
        .ToCommand<StackMovementDisableCommand>()
        .ToCommand<TileTappingDisableCommand>()
        .ToCommand<CloseAllWindowsCommand>()
        .ToCommand<OpenWindowWithAwaitCommandWrapper<LoadingWindow, LoadingWindowOptions>>(LoadingWindowOptions{})
        .ToCommand<FireReturnHomeSignalCommand>()
        .ToCommand<UnloadLastLevelSceneCommand>();

    // The colouring scene is rebuilt behind the loading window before home shows.
    container.BindCommandToSignal<ReturnHomeSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<DisableUIBlockerOnEarlyEndCommand>()
        .ToCommand<AwaitFunctionalityReadinessCommand>(FunctionalitiesToAwaitTypes::LocationColoring)
        .ToCommand<OpenWindowWithAwaitCommandWrapper<HomeWindow>>()
        .ToCommand<AwaitUntilLoadingWindowFinishesCommand>()
        .ToCommand<CloseWindowCommandWrapper<LoadingWindow>>()
        .ToCommand<HideBannerAdCommand>()
        .ToCommand<StartAutomaticActionsSequenceIfAvailable>(false);
}

}  // namespace plumerin
