/*
 * Runs the level steps that ready the board and hand for play. Grid setup settles on the saved
 * board or freshly loaded data, builds from the save record, then tells the save manager and the
 * scene handler. The blocker, objective and hand steps work on what it built. When no board can be
 * had, the scene is marked failed and the commands that follow are cancelled. The small functions
 * at the end are the bodies of the header's one-call commands.
 */
#include "level/state/board_setup_commands.h"

#include "board/grid/grid_generation_config.h"
#include "board/grid/grid_generator.h"
#include "board/grid/grid_loader.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/level_view/level_scene.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/car_blockers.h"
#include "board/locks/flying_blockers.h"
#include "board/locks/locked_tiles_controller.h"
#include "board/movement/stack_movement_controller.h"
#include "board/objectives/objectives_handler.h"
#include "board/records/grid_validation.h"
#include "board/stacking/stacking_controller.h"
#include "board/tiles/tile_color_config.h"
#include "board/tiles/tile_interaction.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/level_flow.h"
#include "engine/base/log.h"
#include "engine/di/container.h"
#include "level/data/level_data_handler.h"
#include "level/scene/level_scene_loading_handler.h"
#include "level/state/game_state_save_manager.h"

namespace plumerin {

bool GridSetupFromDataCommand::IsUsable(const GridData& grid, const std::string& name) const {
    const auto faults = ValidateGridData(grid, _layout->MakeGrid(), *_colors);
    for (const auto& fault : faults) LogError(name + ": " + fault);
    return faults.empty();
}

// Failure is passed on as state, not as an exception: the scene handler reports the failed copy,
// and the cancelled steps never run against a missing board.
void GridSetupFromDataCommand::GiveUp(const std::string& why) {
    LogError(why);
    _scenes.MarkBoardFailed();
    CancelNextCommandsExecution();
}

Task<void> GridSetupFromDataCommand::Execute() {
    // Held by reference across the load below, so the save manager has to keep this same record
    // object in place.
    auto& record = _save.SaveData();
    if (_levels.IsRemoteGridDataNameChanged()) {
        record.GridData = nullptr;
        // Must come before CurrentLevelConfig is read, so that the config is that of the level
        // moved to. The cleared grid sends the code to the load branch.
        _levels.MoveToLevelWithIndex(_levels.SavedLevelIndex());
    }
    const auto config = _levels.CurrentLevelConfig();
    if (!config) co_return GiveUp("No level to play: the level sequence holds none");
    const std::string name = config->GridDataConfigName;
    // A saved board that does not read as a level is dropped with its hand, and the level starts from its data.
    if (record.GridData && !IsUsable(*record.GridData, "the saved board of " + name)) {
        record.GridData = nullptr;
        record.HandData = nullptr;
    }
    if (record.GridData) {
        _save.KeepSavedBoard();
    } else {
        auto level = co_await _loader.Load(name);
        if (!level) co_return GiveUp("Level " + name + " has no grid");
        if (!IsUsable(*level, "level " + name)) co_return GiveUp("Level " + name + " cannot be played");
        // Has to leave the level in record.GridData, because the build below reads the grid and
        // hand settings from there in both branches.
        _save.TakeLevelData(level);
    }
    // Looked up after the load, since the level view may have changed during that wait.
    auto* view = _views.GetLevelView();
    if (!view) co_return GiveUp("Level " + name + " has no level scene to build in");
    view->Grid().GenerateGridFromData(record.GridData);
    view->Hand().Setup(record.GridData->HandGenerationSettings);
    _save.UpdateDataToCurrentLevel();
    _save.BoardBuilt();
    // Comes last: from here IsCurrentSceneLoaded can turn true, and its readers expect a finished
    // board.
    _scenes.MarkBoardBuilt();
}

Task<void> UpdateLockedTilesCommand::Execute() {
    _locks.Setup();
    _rockets.Reset();
    _cars.CacheCurrentCarsInfo();
    _objectives.UpdateDataToCurrentLevel();
    return CompletedTask();
}

Task<void> HandGenerateCommand::Execute() {
    auto* view = _views.GetLevelView();
    // With no level view the step completes quietly and the sequence goes on.
    if (!view) return CompletedTask();
    const auto& saved = _save.SaveData().HandData;
    if (saved && saved->HasAnyTile())
        view->Hand().GenerateHandFromData(saved);
    else
        view->Hand().GenerateHand();
    return CompletedTask();
}

Task<void> StopSettlingCommand::Execute() {
    // The controller comes from the newest scene's own container, so while a restart has two
    // copies queued, the older one's piles are not touched.
    if (auto* scene = _scenes.CurrentScene()) scene->SceneContainer().Resolve<StackingController>().StopSettling();
    return CompletedTask();
}

namespace board_calls {
// Detached, so the command completes without waiting for the save to finish.
void Save(GameStateSaveManager& save) { save.Save().Detach(); }
void ResetSave(GameStateSaveManager& save) { save.Reset(); }
void ResetCoins(ILocationCoinsHandler& coins) { coins.ResetLocationCoins(); }
void EnableMovement(IStackMovementController& movement) { movement.EnableMovement(); }
void DisableMovement(IStackMovementController& movement) { movement.DisableMovement(); }
void EnableTapping(ITileTapController& taps) { taps.EnableTapping(); }
void DisableTapping(ITileTapController& taps) { taps.DisableTapping(); }
}  // namespace board_calls

}  // namespace plumerin
