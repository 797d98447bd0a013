// The in-level save as the board sees it: the record the colour progress of the level is counted into.
#pragma once

#include "board/records/grid_data.h"

namespace plumerin {

class IGameStateSaveManager {
public:
    virtual ~IGameStateSaveManager() = default;
    // Read and changed in place; its progress record is never null.
    virtual GameStateSaveData& SaveData() = 0;
    // Writes the live board, hand and progress, without waiting; nothing while no level is in play.
    virtual void Save() = 0;
};

}  // namespace plumerin
