// Checks a level record before any cell is built, so a bad record is refused whole with faults naming the cell.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "board/records/grid_data.h"
#include "board/tiles/tile_color_config.h"

#include <string>
#include <vector>

namespace plumerin {

// Bounds past which a record is damaged rather than designed: no board, pile or count of the game comes near.
struct GridDataLimits {
    int MaxCells = 400;
    float MaxCoordinate = 500.0f;
    int MaxPileTiles = 100;
    int MaxUnlockScore = 1000;
    int MaxObjectiveAmount = 100000;
    int MaxDrawColors = 64;
};

// Every fault found, one text each, cells named by their place in the list and their position ("cell 3 at
// (1.68875, 0.975)"); empty when the board can be built. Checks the structure only, not whether the level is
// fair or winnable.
std::vector<std::string> ValidateGridData(const GridData& grid, const hex::HexagonalGrid& layout,
                                          const TileColorConfig& colors, const GridDataLimits& limits = {});
// Throws one error naming the level and each fault when the record is refused.
void RequireValidGridData(const GridData& grid, const hex::HexagonalGrid& layout, const TileColorConfig& colors,
                          const std::string& levelName);

}  // namespace plumerin
