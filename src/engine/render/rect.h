// Axis-aligned rectangles in pixels, y down.
#pragma once

#include <glm/vec2.hpp>

#include <algorithm>

namespace plumerin {

// Positions with exclusive far edges: X 0 with Width 10 ends at 10, and a neighbour that starts at
// 10 only touches it, which the strict comparisons in Overlaps do not count as an overlap.
struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Size() const { return {Width, Height}; }
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }
    bool Overlaps(const Rect& other) const {
        return X < other.Right() && other.X < Right() && Y < other.Bottom() && other.Y < Bottom();
    }
    // The overlap; empty (zero size) when there is none.
    Rect Intersect(const Rect& other) const {
        const float left = std::max(X, other.X);
        const float top = std::max(Y, other.Y);
        // For spans 0 to 10 and 20 to 30, left is 20 and the raw width 10 - 20 = -10, so the clamp
        // stores 0. The corner stays at 20, so test a miss with Empty().
        return {left, top, std::max(0.0f, std::min(Right(), other.Right()) - left),
                std::max(0.0f, std::min(Bottom(), other.Bottom()) - top)};
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace plumerin
