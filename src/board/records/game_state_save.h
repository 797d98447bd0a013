// The in-level save as the board sees it: the record the colour progress of the level is counted into.
#pragma once

#include "board/records/grid_data.h"
#include "engine/async/task.h"

namespace plumerin {

class IGameStateSaveManager {
public:
    virtual ~IGameStateSaveManager() = default;
    // Read and changed in place; its progress record is never null.
    virtual GameStateSaveData& SaveData() = 0;
    // Writes the live board, hand and progress; nothing while no level is in play. Callers need not wait.
    virtual Task<void> Save() = 0;
};

}  // namespace plumerin
