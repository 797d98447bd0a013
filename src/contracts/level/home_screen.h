// What the home screen asks of level play: whether a level scene is loaded, and which booster the player has just
// reached and may claim.
#pragma once

#include "core/analytics/game_analytics_enums.h"

#include <optional>

namespace plumerin {

class ILoadedLevelScene {
public:
    virtual ~ILoadedLevelScene() = default;
    // True from a level scene's load until it has been unloaded.
    virtual bool IsCurrentSceneLoaded() const = 0;
};

class IBoosterUnlocks {
public:
    virtual ~IBoosterUnlocks() = default;
    // The first booster of the settings, in their order, that is still locked and whose unlock level the player
    // has reached; none when there is none.
    virtual std::optional<BoosterType> GetBoosterToUnlocked() const = 0;
    // Marks it unlocked, saves, and gives its first unit.
    virtual void UnlockBooster(BoosterType boosterType) = 0;
};

}  // namespace plumerin
