/*
 * Declares the level signals, binds the services behind them and lays out the command chain each
 * signal starts. The flow is a set of chains that hand over to each other by firing the next
 * signal as one of their steps: completing leads to completed, restarting to restarted, pausing to
 * paused. The order of commands within a chain is therefore the order of the game's own steps, and
 * a state set in one chain, such as the UI blocker or disabled input, is often undone in the next.
 */
#include "level/flow/level_flow_installer.h"
#include "level/flow/battle_pass_point_command.h"

#include "board/stacking/board_signals.h"
#include "core/app_state/application_signals.h"
#include "core/commands/common_commands.h"
#include "core/commands/functionality_readiness.h"
#include "core/configs/remote/remote_configs_loader.h"
#include "core/sessions/app_sessions_handler.h"
#include "core/tools/functionality_availability.h"
#include "economy/ads/ad_commands.h"
#include "economy/leagues/tournaments_installer.h"
#include "engine/di/command_binder.h"
#include "engine/di/container.h"
#include "level/data/level_data_handler.h"
#include "level/flow/level_flow_controller.h"
#include "level/scene/level_scene_loading_handler.h"
#include "level/state/board_setup_commands.h"
#include "level/state/completion/level_completion_commands.h"
#include "level/state/game_state.h"
#include "level/state/game_state_save_manager.h"
#include "level/state/game_stats_provider.h"
#include "level/state/last_level_state.h"
#include "level/state/level_analytics.h"
#include "level/state/restart/level_restart_controller.h"
#include "level/state/revive/level_revival_ability_provider.h"
#include "level/state/revive/revive_commands.h"
#include "level/ui/game_window.h"
#include "level/ui/level_end/leagues_gameplay_window.h"
#include "level/ui/level_end/level_end_windows.h"
#include "level/ui/level_end/revive_window.h"
#include "level/ui/pause_window.h"
#include "ui/cameras/camera_commands.h"
#include "ui/windows/window_commands.h"

namespace plumerin {
namespace {

// The fold over the comma operator declares the signals one by one, in the order they are written.
template <class... S>
void Declare(SignalBus& bus) {
    (bus.Declare<S>(), ...);
}

}  // namespace

// Signals come first, so the level signals are already declared when the later steps bind command
// chains to them.
void LevelFlowInstaller::InstallBindings(Container& container) {
    InstallLevelFlowSignals(container);
    InstallLevelFlowLogic(container);
    InstallLevelState(container);
    InstallLevelFlow(container);
    InstallLevelEnd(container);
    InstallOtherFlow(container);
}

// StackingFinishedSignal, AdLockRefusedSignal and RemoteConfigsFetchedSignal get chains further
// down but are not declared here. A new level signal has to join this list as well as get its
// chain.
void LevelFlowInstaller::InstallLevelFlowSignals(Container& container) {
    auto& bus = container.Resolve<SignalBus>();
    Declare<LoadLevelSignal, ActivateLevelSignal, PlayLevelSignal, PlayFirstLevelSignal, ReturnHomeSignal,
            ExitLevelSignal, LevelReadySignal, LevelStartedSignal, LevelFailingSignal, LevelFailedSignal,
            ReviveLevelAndPlaySignal, LevelCompletingSignal, LevelCompletedSignal, LevelPausingSignal,
            LevelPausedSignal, LevelResumingSignal, LevelResumedSignal, LevelRestartingSignal, LevelRestartedSignal,
            RestartLevelWithoutFailedWindowSignal, LevelExitWithResetProgressSignal>(bus);
    // Belongs with the lives, whose installer does not declare it yet.
    if (!bus.IsDeclared<ReturnHomeWithoutLivesSignal>()) bus.Declare<ReturnHomeWithoutLivesSignal>();
}

void LevelFlowInstaller::InstallLevelFlowLogic(Container& container) {
    container.Bind<IFunctionalityReadinessProvider, FunctionalityReadinessProvider>()
        .To<FunctionalityReadinessProvider>()
        .AsSingle();
    // One instance stands behind all four types, so whoever reads the saved index or the grid name
    // sees the record the commands change. The concrete type is bound too because the play-count
    // and next-level commands take LevelDataHandler itself.
    container.Bind<ILevelDataHandler, ISavedLevelIndex, ILevelGridNameProvider, LevelDataHandler>()
        .To<LevelDataHandler>()
        .AsSingle();
    // Runs from the chain of RemoteConfigsFetchedSignal in InstallOtherFlow, not when the
    // container starts.
    container.Bind<LevelSequenceInitializer>().ToSelf().AsSingle();
    container.Bind<ILevelSceneLoadingHandler, ILoadedLevelScene, LevelSceneLoadingHandler>()
        .To<LevelSceneLoadingHandler>()
        .AsSingle();
    container.Bind<ICameraTargets, LevelCameraTargets>().To<LevelCameraTargets>().AsSingle();
    container.Bind<IGameCameraFitSource, LevelCameraFitSource>().To<LevelCameraFitSource>().AsSingle();
    container.Bind<ILevelFlowController, LevelFlowController>().To<LevelFlowController>().AsSingle();
    container.Bind<ILastLevelStateInfoHandler, LastLevelStateInfoHandler>().To<LastLevelStateInfoHandler>().AsSingle();
}

void LevelFlowInstaller::InstallLevelState(Container& container) {
    container.Bind<IGameStateProvider, GameStateProvider>().To<GameStateProvider>().AsSingle();
    container.Bind<IGameStateSaveManager, ILevelProgressSaver, GameStateSaveManager>()
        .To<GameStateSaveManager>()
        .AsSingle();
    // Before the analytics of the moves, so a placement is counted before "player_move" reports it.
    container.Bind<IGameStatsProvider, GameStatsProvider>().To<GameStatsProvider>().AsSingle().NonLazy();
    // NonLazy creates the checker without anyone asking for it, so it exists from the start of
    // play.
    container.Bind<IGameConditionChecker, GameConditionChecker>().To<GameConditionChecker>().AsSingle().NonLazy();
    container.Bind<ILevelAnalyticsReadings, LevelAnalyticsReadings>().To<LevelAnalyticsReadings>().AsSingle();
    container.Bind<IGameFieldAnalyticsService, GameFieldAnalyticsService>().To<GameFieldAnalyticsService>().AsSingle();
    container.Bind<IAdsAnalyticsService, AdsAnalyticsService>().To<AdsAnalyticsService>().AsSingle();
    // Bound by its interface alone, unlike its neighbours: asking the container for
    // TournamentAnalyticsService itself does not reach this binding.
    container.Bind<ITournamentAnalyticsService>().To<TournamentAnalyticsService>().AsSingle();
    container.Bind<IFTUEAnalyticsService, FTUEAnalyticsService>().To<FTUEAnalyticsService>().AsSingle().NonLazy();

    // A move that settles while a level is played is saved, then the board is checked for a loss.
    container.BindCommandToSignal<StackingFinishedSignal>()
        .ToCommand<CheckGameStatePlayingCommand>()
        .ToCommand<SaveGridDataCommand>()
        .ToCommand<CheckGameLostCommand>();
    // An ad lock counted as a free cell while its ad loaded; once refused, the board may have no move left.
    container.BindCommandToSignal<AdLockRefusedSignal>()
        .ToCommand<CheckGameStatePlayingCommand>()
        .ToCommand<CheckGameLostCommand>();
}

void LevelFlowInstaller::InstallLevelFlow(Container& container) {
    // The blocker is up only while the scene preloads. This chain does not activate the level;
    // that waits for ActivateLevelSignal, so a level can be loaded ahead of its use.
    container.BindCommandToSignal<LoadLevelSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<PreloadLevelSceneCommand>()
        .ToCommand<DisableUIBlockerCommand>();

    // Ready follows activation and is not the same as started:
    // FireLevelStartedWithAwaitSignalCommand still waits for the scene to count as loaded before
    // it fires the start.
    container.BindCommandToSignal<ActivateLevelSignal>()
        .ToCommand<ActivateLevelSceneCommand>()
        .ToCommand<FireLevelReadySignalCommand>();

    // The game is paused before the revive offer, so the offer runs against a paused game. The
    // banner, the pause, the pile movement and the tile tapping switched off here each have their
    // counterpart in the chain of ReviveLevelAndPlaySignal; a step added to one usually needs its
    // partner in the other.
    container.BindCommandToSignal<LevelFailingSignal>()
        .ToCommand<HideBannerAdCommand>()
        .ToCommand<GamePauseChangeStateCommand>()
        .ToCommand<TryReviveLevelCommand>()
        .ToCommand<CloseWindowCommandWrapper<ReviveWindow>>()
        .ToCommand<StackMovementDisableCommand>()
        .ToCommand<TileTappingDisableCommand>();

    // A revive counts as one more play of the same grid, in all time and in this session: a level
    // started once and revived once reads 2. Movement and tapping come back only after
    // ReviveCommand, so the player cannot lift a pile before the board has been revived.
    container.BindCommandToSignal<ReviveLevelAndPlaySignal>()
        .ToCommand<UpdateCurrentLevelPlayInfoCommand>()
        .ToCommand<GameResumeChangeStateCommand>()
        .ToCommand<CloseWindowCommandWrapper<ReviveWindow>>()
        .ToCommand<ReviveCommand>()
        .ToCommand<StackMovementEnableCommand>()
        .ToCommand<TileTappingEnableCommand>()
        .ToCommand<ShowBannerAdCommand>();
}

// A win or a skip runs the completing chain, which ends by passing its skip flag to the completed
// signal. The blocker raised near the start of completing is lowered by the last step of
// completed, so it spans both chains; likewise restarting raises it and restarted lowers it after
// the game window has opened. On a restart the new copy is loaded and activated before the last
// scene is unloaded, and input returns only once the new board stands.
void LevelFlowInstaller::InstallLevelEnd(Container& container) {
    // The settle loop stops before the board is torn down, since a win can arrive mid-cascade. The league is
    // started and scored before the rewards; the interstitial decision joins after the score once ad pacing by
    // player activity exists.
    container.BindCommandToSignal<LevelCompletingSignal>()
        .ToCommand<HideBannerAdCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<CloseWindowCommandWrapper<GameWindow>>()
        .ToCommand<SwitchToEndCameraCommand>()
        .ToCommand<StackMovementDisableCommand>()
        .ToCommand<TileTappingDisableCommand>()
        .ToCommand<StopSettlingCommand>()
        .ToCommand<GameSaveResetCommand>()
        .ToCommand<ReviveDataResetCommand>()
        .ToCommand<RemoveHandCommand>()
        .ToCommand<ResetRestartDataCommand>()
        .ToCommand<GameEndedChangeStateCommand>()
        .ToCommand<PlayLevelCompleteAnimationCommand>()
        .ToCommand<TryCreateLeaguesTournamentCommand>()
        .ToCommand<ReportTournamentScoreCommand>()
        .ToCommand<TryShowInterstitialWithLeagueCheckCommand>()
        .ToCommand<GiveLevelRewardsCommand>()
        .ToCommand<OpenEndOfLevelWindowCommand>()
        .ToCommand<FireLevelCompletedSignalCommand>();

    // The level index moves late on purpose of order: once MoveToNextLevelIndexCommand has run,
    // CurrentLevelConfig names the next level, and GameStatsResetCommand follows it. The analytics
    // event must come before both to report the level just won with its own numbers.
    container.BindCommandToSignal<LevelCompletedSignal>()
        .ToCommand<SetLastLevelStateAsVictoryCommand>()
        .ToCommand<IncreaseSessionLevelCompletionCountCommand>()
        .ToCommand<TryIncreaseBattlePassResourcesCountCommand>()
        .ToCommand<SendLevelCompletedAnalyticsEventCommand>()
        .ToCommand<MoveToNextLevelIndexCommand>()
        .ToCommand<GameStatsResetCommand>()
        .ToCommand<ClearLocationCoinsIfColoringUnavailableCommand>()
        .ToCommand<DisableUIBlockerCommand>();

    // The old level window has closed and the new board stands before the restarted signal, so the window opened
    // then binds the new board's objectives and the camera aims at the new copy's view.
    container.BindCommandToSignal<LevelRestartingSignal>()
        .ToCommand<SendLevelRestartedAnalyticsEventCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<GameSaveResetCommand>()
        .ToCommand<GameStatsResetCommand>()
        .ToCommand<ReviveDataResetCommand>()
        .ToCommand<ResetLocationCoinsCommand>()
        .ToCommand<CloseWindowWithAwaitCommandWrapper<GameWindow>>()
        .ToCommand<FireSignalCommandWrapper<LoadLevelSignal>>()
        .ToCommand<FireSignalCommandWrapper<ActivateLevelSignal>>()
        .ToCommand<UnloadLastLevelSceneCommand>()
        .ToCommand<AwaitCurrentLevelBoardCommand>()
        .ToCommand<FireLevelRestartedSignalCommand>()
        .ToCommand<StackMovementEnableCommand>()
        .ToCommand<TileTappingEnableCommand>()
        .ToCommand<ShowBannerAdCommand>();

    // The fresh board gets the start's lose check: one that comes up with no free cell would otherwise wait for
    // a move that can never be made.
    container.BindCommandToSignal<LevelRestartedSignal>()
        .ToCommand<OpenWindowCommandWrapper<GameWindow>>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<SwitchToGameCameraCommand>()
        .ToCommand<ResetLocationCoinsCommand>()
        .ToCommand<GameResumeChangeStateCommand>()
        .ToCommand<CheckGameLostCommand>();

    // Save, stats, revive data and location coins are reset before the exit signal, so what
    // answers that signal finds the attempt already wiped. The same four resets stand in the chain
    // of ReturnHomeWithoutLivesSignal; progress that a new feature keeps per attempt has to be
    // cleared in both.
    container.BindCommandToSignal<LevelExitWithResetProgressSignal>()
        .ToCommand<GameSaveResetCommand>()
        .ToCommand<GameStatsResetCommand>()
        .ToCommand<ReviveDataResetCommand>()
        .ToCommand<ResetLocationCoinsCommand>()
        .ToCommand<FireSignalCommandWrapper<ExitLevelSignal>>();

    // The game is paused first, so time at home is not counted into the next attempt.
    container.BindCommandToSignal<ReturnHomeWithoutLivesSignal>()
        .ToCommand<GamePauseChangeStateCommand>()
        .ToCommand<DisableGameConditionCheckerCommand>()
        .ToCommand<StackMovementDisableCommand>()
        .ToCommand<TileTappingDisableCommand>()
        .ToCommand<UnloadLastLevelSceneCommand>()
        .ToCommand<GameSaveResetCommand>()
        .ToCommand<GameStatsResetCommand>()
        .ToCommand<ReviveDataResetCommand>()
        .ToCommand<ResetLocationCoinsCommand>()
        .ToCommand<CloseWindowCommandWrapper<ReviveWindow>>()
        .ToCommand<CloseWindowCommandWrapper<GameWindow>>()
        .ToCommand<FireReturnHomeSignalCommand>();
}

void LevelFlowInstaller::InstallOtherFlow(Container& container) {
    // Leads to LevelDataHandler::LoadSequence. Until it has run the sequence is empty and
    // LevelsCount() is 0; a further fetch replaces the sequence and reads the saved record again.
    container.BindCommandToSignal<RemoteConfigsFetchedSignal>()
        .ToCommand<InitializeWithConfigCommand<LevelSequenceInitializer>>();

    // Bound, though no flow of the game pauses a level or fails one outright.
    container.BindCommandToSignal<LevelPausingSignal>()
        .ToCommand<GamePauseChangeStateCommand>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<OpenWindowCommandWrapper<PauseWindow>>()
        .ToCommand<CloseWindowCommandWrapper<GameWindow>>()
        .ToCommand<FireLevelPausedSignalCommand>()
        .ToCommand<StackMovementDisableCommand>()
        .ToCommand<TileTappingDisableCommand>();
    // Lowers the blocker that the pausing chain raised, by which time the pause window has been
    // told to open.
    container.BindCommandToSignal<LevelPausedSignal>().ToCommand<DisableUIBlockerCommand>();
    // Swaps the two windows under the blocker. The game itself is still paused here; it resumes in
    // the next chain.
    container.BindCommandToSignal<LevelResumingSignal>()
        .ToCommand<EnableUIBlockerCommand>()
        .ToCommand<CloseWindowCommandWrapper<PauseWindow>>()
        .ToCommand<OpenWindowCommandWrapper<GameWindow>>()
        .ToCommand<FireLevelResumedSignalCommand>();
    // The game state resumes before movement and tapping return, so the first move is made in a
    // running game.
    container.BindCommandToSignal<LevelResumedSignal>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<GameResumeChangeStateCommand>()
        .ToCommand<StackMovementEnableCommand>()
        .ToCommand<TileTappingEnableCommand>();
    // The failure is recorded before the scene is unloaded, and the blocker goes down last, after
    // the failed window is opened, so no tap falls between the two windows.
    container.BindCommandToSignal<LevelFailedSignal>()
        .ToCommand<SetLastLevelStateAsFailureCommand>()
        .ToCommand<UnloadLastLevelSceneCommand>()
        .ToCommand<CloseWindowCommandWrapper<ReviveWindow>>()
        .ToCommand<OpenWindowCommandWrapper<LevelFailedWindow>>()
        .ToCommand<DisableUIBlockerCommand>();
    // Goes straight to a restart: the failed window does not open and this chain does not record a
    // failure as the last level state. The blocker lowered here is raised again by the restarting
    // chain, which keeps it up until the new board has its window.
    container.BindCommandToSignal<RestartLevelWithoutFailedWindowSignal>()
        .ToCommand<CloseWindowCommandWrapper<ReviveWindow>>()
        .ToCommand<DisableUIBlockerCommand>()
        .ToCommand<FireLevelRestartingSignalCommand>();
}

}  // namespace plumerin
