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
