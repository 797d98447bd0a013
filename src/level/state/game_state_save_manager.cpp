/*
 * Builds the in-level save from the live board and hand, and seeds the colour progress when a
 * level is set up. The set-up first chooses between level data and the saved board, since
 * UpdateDataToCurrentLevel acts on that choice; saves are refused until BoardBuilt and again after
 * Reset.
 */
#include "level/state/game_state_save_manager.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/hand/hand_controller.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/car_blockers.h"
#include "board/tiles/tile_stack.h"
#include "engine/di/container.h"

namespace plumerin {
namespace {

// A cell standing at local x 2 is saved with x -2, which the board's mirroring turns back into 2.
// Without keepLock the item carries no lock data, so the cell is saved as open.
GridItem SavedItem(const GroundTile& cell, bool keepLock) {
    const glm::vec3 local = cell.GetTransform().LocalPosition();
    GridItem item;
    // The board mirrors x where it places a record's point; the saved point must place the cell where it stands.
    item.Position = {-local.x, local.z};
    item.Coordinate = cell.Coordinate();
    if (keepLock && cell.IsLocked()) item.LockedTileData = cell.LockedTileData();
    item.TileStackData = cell.Stack().CurrentTileStackData();
    return item;
}

}  // namespace

void GameStateSaveManager::OnDeserialize(GameStateSaveData record) {
    _data = std::move(record);
    // Reset and the seeding use this pointer unchecked, so a loaded record must never leave it
    // null.
    if (!_data.ObjectiveProgressData) _data.ObjectiveProgressData = std::make_shared<ObjectiveProgressData>();
}

Task<void> GameStateSaveManager::Save() {
    auto* view = _levels.GetLevelView();
    if (!_acceptsSaves || !view || !view->Grid().Data()) return CompletedTask();
    auto& grid = view->Grid();
    _data.GridData = grid.Data();
    // A car whose new cell is already locked still unlocks the cell it left: that one is written open.
    const auto cars = _project.TryResolveShared<ICarTilesHandler>();
    std::vector<GridItem> items;
    for (const auto& cell : grid.GroundTiles())
        items.push_back(SavedItem(*cell, !cars || !cars->SavesAsUnlocked(*cell)));
    // The record shares the board's GridData, so this replaces the board's own item list too.
    _data.GridData->GridItemList = std::move(items);
    _data.HandData = view->Hand().Data();
    return CommitSave();
}

void GameStateSaveManager::Reset() {
    _data.GridData = nullptr;
    _data.HandData = nullptr;
    _data.ObjectiveProgressData->TileColorObjectiveProgressList.clear();
    _acceptsSaves = false;
    CommitSave().Detach();
}

void GameStateSaveManager::TakeLevelData(std::shared_ptr<GridData> level) {
    _data.GridData = std::move(level);
    _fromLevelData = true;
}

void GameStateSaveManager::UpdateDataToCurrentLevel() {
    if (!_data.GridData) return;
    if (_fromLevelData)
        _data.ObjectiveProgressData->Reseed(_data.GridData->Objectives);
    else
        _data.ObjectiveProgressData->SeedIfEmpty(_data.GridData->Objectives);
}

}  // namespace plumerin
