// What a drag and a swipe report: immutable records, one made per notification so subscribers may keep them.
#pragma once

#include "engine/base/enum.h"

#include <glm/vec2.hpp>

#include <string>

namespace plumerin {

class DragInfo {
public:
    // start = previous = `start`.
    static DragInfo CreateInitialDrag(glm::vec2 start, glm::vec2 current) { return {start, start, current}; }
    // Keeps the drag's start; its current position becomes the previous one.
    static DragInfo UpdateDrag(const DragInfo& drag, glm::vec2 current) {
        return {drag.StartPosition, drag.CurrentPosition, current};
    }

    glm::vec2 StartPosition;
    glm::vec2 PreviousPosition;
    glm::vec2 CurrentPosition;
    glm::vec2 Delta;
    glm::vec2 OverallDelta() const { return CurrentPosition - StartPosition; }

private:
    DragInfo(glm::vec2 start, glm::vec2 previous, glm::vec2 current)
        : StartPosition(start), PreviousPosition(previous), CurrentPosition(current), Delta(current - previous) {}
};

std::string ToText(const DragInfo& drag);

// Bits, so that a diagonal is the sum of its two sides.
PLUMERIN_ENUM(SwipeDirection, int, Up = 2, Down = 4, Left = 8, Right = 16, UpLeft = 10, UpRight = 18, DownLeft = 12,
              DownRight = 20)

struct SwipeInfo {
    SwipeDirection Direction = SwipeDirection::Up;
};

std::string ToText(const SwipeInfo& swipe);

}  // namespace plumerin
