/*
 * Answers which colours lie on the board and how many cells are free by walking a fresh copy of
 * the cell list at each call. Nothing is cached, so with no level loaded there are no colours and
 * both counts are 0.
 */
#include "board/grid/board_grid_controller.h"

#include "board/grid/grid_generator.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/tiles/tile_stack.h"

#include <algorithm>

namespace plumerin {
namespace {

// A copy of the board's cells: none while no level is loaded.
std::vector<std::shared_ptr<GroundTile>> CellsOf(const ILevelViewProvider& levels) {
    auto* view = levels.GetLevelView();
    if (!view) return {};
    return view->Grid().GroundTiles();
}

}  // namespace

std::vector<int> GridController::GetGridColors() {
    std::vector<int> colors;
    for (const auto& cell : CellsOf(_levels)) {
        const auto& record = cell->Stack().CurrentTileStackData();
        if (!record) continue;
        for (const auto& group : record->StackDataList)
            if (std::find(colors.begin(), colors.end(), group.ColorID) == colors.end()) colors.push_back(group.ColorID);
    }
    return colors;
}

BoardStatus GridController::GetBoardStatus() {
    BoardStatus status;
    for (const auto& cell : CellsOf(_levels)) {
        ++status.Count;
        const auto& lock = cell->LockedTileData();
        // Grass is left out here, so a grass cell is judged by its pile like an open one: free
        // when empty, taken when it holds a group. Another lock settles the cell at once, whatever
        // its pile holds.
        if (cell->IsLocked() && lock && lock->LockedTileType != LockedTileType::GrassTile) {
            if (cell->IsUnlocking()) ++status.Free;
            continue;
        }
        const auto& record = cell->Stack().CurrentTileStackData();
        if (!record || record->StackDataList.empty()) ++status.Free;
    }
    return status;
}

}  // namespace plumerin
