/*
 * Settles the life before firing a flow signal, so a listener already sees the new balance.
 * TryToRestart also counts the restart, while RestartAndReturnHome leaves the record as it is.
 */
#include "level/state/restart/level_restart_controller.h"

#include "contracts/level/level_data.h"
#include "contracts/level/level_flow.h"
#include "economy/lives/lives_data_handler.h"

namespace plumerin {

bool LevelRestartController::TryToRestart() {
    // With infinite lives nothing is taken, and with none left nothing changes: HasLife below decides.
    _lives.LoseLife();
    CountRestart();
    // Asked after the loss, so restarting on the last life spends it and goes home.
    const bool hasLife = _lives.HasLife();
    if (hasLife)
        _flow.Get().FireLevelRestartingSignal();
    else
        _flow.Get().FireReturnHomeWithoutLivesSignal();
    return hasLife;
}

void LevelRestartController::RestartAndReturnHome() {
    if (_lives.HasLife()) _lives.LoseLife();
    _flow.Get().FireLevelExitWithResetProgressSignal();
}

void LevelRestartController::ResetRestartData() {
    _data = RestartData{};
    CommitSave().Detach();
}

void LevelRestartController::CountRestart() {
    const auto* saved = _levels.SavedInfo();
    const std::int32_t level = saved ? saved->currentLevelIndex : 0;
    // From a record of level 4 with count 2, a restart of level 4 gives 3, and one of level 5
    // starts again at 1.
    if (_data.LastRestartedLevel == level) {
        ++_data.RestartCountForCurrentLevel;
    } else {
        _data.LastRestartedLevel = level;
        _data.RestartCountForCurrentLevel = 1;
    }
    CommitSave().Detach();
}

}  // namespace plumerin
