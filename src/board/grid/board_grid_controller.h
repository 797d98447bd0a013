// The board's queries over the level now loaded, read through the level view provider at every call.
#pragma once

#include "board/grid/grid_controller.h"

namespace plumerin {

class ILevelViewProvider;

class GridController final : public IGridController {
public:
    explicit GridController(ILevelViewProvider& levels) : _levels(levels) {}

    bool CheckGroundTilesAllOccupied() override { return GetBoardStatus().Free == 0; }
    std::vector<int> GetGridColors() override;
    // A cell is free when it has no group, unless it is locked by anything but grass and not already unlocking.
    BoardStatus GetBoardStatus() override;

private:
    ILevelViewProvider& _levels;
};

}  // namespace plumerin
