// The player's level index as the profile reads it: new profiles record it and avatars unlock by it.
#pragma once

#include "contracts/level/level_data.h"

#include <cstdint>

namespace plumerin {

// The level record loads before the profile's (its installer runs first); until then a player is on level 1.
inline std::int32_t CurrentLevelIndex(const ILevelDataHandler& levels) {
    const auto* saved = levels.SavedInfo();
    return saved ? saved->currentLevelIndex : 1;
}

}  // namespace plumerin
