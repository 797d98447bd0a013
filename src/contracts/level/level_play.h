// What level play asks of the in-level window, which is built beside it.
#pragma once

#include <glm/vec2.hpp>

#include <optional>

namespace plumerin {

// The in-level window's rectangle left free for the board, as shares of the screen.
class IInLevelFreeField {
public:
    virtual ~IInLevelFreeField() = default;
    // None while the window is not open.
    virtual std::optional<glm::vec2> FreeFraction() const = 0;
};

}  // namespace plumerin

namespace plumerin {

// The revive offer of the attempt now played, as the restart's analytics report it; the revive provides it.
class ILevelRevivalAbilityProvider {
public:
    virtual ~ILevelRevivalAbilityProvider() = default;
    virtual bool CanReviveForAds() const = 0;
    virtual int GetReviveCost() const = 0;
};

}  // namespace plumerin
