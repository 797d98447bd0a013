// The board's layout settings: which hexagonal layout, and the cell spacing that sets the cell size.
#pragma once

#include "board/hex/hexagonal_grid.h"
#include "engine/base/record.h"

namespace plumerin {

struct GridGenerationConfig {
    hex::HexagonalGridType GridType = hex::HexagonalGridType::FlatOdd;
    // Kept for the board-generation tools; the game reads neither.
    int LoadedGridDefaultDimension = 20;
    float TileXOffset = 1.7f;
    // Centre to centre of two cells one row apart: twice the cell's inscribed radius.
    float TileZOffset = 1.95f;
    PLUMERIN_RECORD(GridGenerationConfig, GridType, LoadedGridDefaultDimension, TileXOffset, TileZOffset)

    hex::HexagonalGrid MakeGrid() const { return {GridType, TileZOffset * 0.5f}; }
};

}  // namespace plumerin
