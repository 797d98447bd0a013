// The player's level, as every feature that unlocks by level reads it.
#pragma once

#include "engine/base/record.h"

#include <cstdint>

namespace plumerin {

struct SavedLevelProgressInfo {
    // The level to play, counted from 1; also the level number the player sees.
    std::int32_t currentLevelIndex = 1;
    PLUMERIN_RECORD(SavedLevelProgressInfo, currentLevelIndex)
};

class ILevelDataHandler {
public:
    virtual ~ILevelDataHandler() = default;
    // None until the saved record has been loaded.
    virtual const SavedLevelProgressInfo* SavedInfo() const = 0;
};

}  // namespace plumerin
