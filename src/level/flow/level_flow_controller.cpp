/*
 * Puts each level signal on the bus and holds the steps that wait for a level's board. The two
 * waiting commands poll the scene handler once a frame until the scene is loaded or has failed; on
 * failure both cancel the commands queued after them, and only the start command also sends the
 * player home.
 */
#include "level/flow/level_flow_controller.h"

#include "contracts/economy/location_coins.h"
#include "core/tools/functionality_availability.h"
#include "economy/lives/lives_data_handler.h"
#include "engine/async/scheduler.h"
#include "engine/base/log.h"
#include "engine/di/signal_bus.h"
#include "level/scene/level_scene_loading_handler.h"

namespace plumerin {

void LevelFlowController::FirePlayLevelSignal() { _bus.Fire(PlayLevelSignal{}); }
void LevelFlowController::FireReturnHomeSignal() { _bus.Fire(ReturnHomeSignal{}); }
void LevelFlowController::FireExitLevelSignal() { _bus.Fire(ExitLevelSignal{}); }
void LevelFlowController::FireLevelReadySignal() { _bus.Fire(LevelReadySignal{}); }
void LevelFlowController::FireLevelStartedSignal() { _bus.Fire(LevelStartedSignal{}); }
void LevelFlowController::FireLevelFailingSignal() { _bus.Fire(LevelFailingSignal{}); }
void LevelFlowController::FireReviveLevelAndPlaySignal() { _bus.Fire(ReviveLevelAndPlaySignal{}); }
void LevelFlowController::FireLevelFailedSignal() { _bus.Fire(LevelFailedSignal{}); }
void LevelFlowController::FireLevelCompletingSignal() { _bus.Fire(LevelCompletingSignal{.LevelSkipped = false}); }
// A skip travels as the same completing signal as a win, so both run one command chain and differ
// only in the flag.
void LevelFlowController::FireLevelSkippedSignal() { _bus.Fire(LevelCompletingSignal{.LevelSkipped = true}); }
void LevelFlowController::FireLevelCompletedSignal(bool levelSkipped) {
    _bus.Fire(LevelCompletedSignal{.LevelSkipped = levelSkipped});
}
void LevelFlowController::FireLevelPausingSignal() { _bus.Fire(LevelPausingSignal{}); }
void LevelFlowController::FireLevelPausedSignal() { _bus.Fire(LevelPausedSignal{}); }
void LevelFlowController::FireLevelResumingSignal() { _bus.Fire(LevelResumingSignal{}); }
void LevelFlowController::FireLevelResumedSignal() { _bus.Fire(LevelResumedSignal{}); }
void LevelFlowController::FireLevelRestartingSignal() { _bus.Fire(LevelRestartingSignal{}); }
void LevelFlowController::FireLevelRestartedSignal() { _bus.Fire(LevelRestartedSignal{}); }
void LevelFlowController::FireReturnHomeWithoutLivesSignal() { _bus.Fire(ReturnHomeWithoutLivesSignal{}); }
void LevelFlowController::FireLevelExitWithResetProgressSignal() { _bus.Fire(LevelExitWithResetProgressSignal{}); }

Task<void> FireLevelStartedWithAwaitSignalCommand::Execute() {
    while (!_scenes.IsCurrentSceneLoaded()) {
        if (_scenes.HasCurrentSceneFailed()) {
            LogError("The level could not be set up; going home");
            // Cancelled before the exit signal goes out, so the rest of the start sequence does
            // not run on a level that has no board. The started signal is never fired on this
            // path.
            CancelNextCommandsExecution();
            _flow.FireExitLevelSignal();
            co_return;
        }
        // Gives the frame back; without it the loop would hold the thread while the scene waits to
        // load.
        co_await _frames.NextFrame();
    }
    _flow.FireLevelStartedSignal();
}

Task<void> AwaitCurrentLevelBoardCommand::Execute() {
    while (!_scenes.IsCurrentSceneLoaded()) {
        if (_scenes.HasCurrentSceneFailed()) {
            // Unlike the start command, this one fires no signal on failure; it only stops the
            // chain it stands in.
            CancelNextCommandsExecution();
            co_return;
        }
        co_await _frames.NextFrame();
    }
}

Task<void> ClearLocationCoinsIfColoringUnavailableCommand::Execute() {
    // The coins are kept when colouring is available, so a later step must not count on them being
    // zero.
    if (!_coloring.IsFunctionalityAvailable()) _coins.ResetLocationCoins();
    return CompletedTask();
}

}  // namespace plumerin
