// What the hand and the lose check ask of the current board, without touching its cells.
#pragma once

#include <vector>

namespace plumerin {

// Cells that can take a pile now, and all cells.
struct BoardStatus {
    unsigned Free = 0;
    unsigned Count = 0;
};

class IGridController {
public:
    virtual ~IGridController() = default;
    // True when no cell is free.
    virtual bool CheckGroundTilesAllOccupied() = 0;
    // Every colour in any group of any cell's pile, once each, in order of first occurrence (grid order, then
    // bottom to top).
    virtual std::vector<int> GetGridColors() = 0;
    virtual BoardStatus GetBoardStatus() = 0;
};

}  // namespace plumerin
