// Rectangles and insets in design pixels, y down from the top left, as the whole interface measures them.
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include <algorithm>

namespace plumerin {

struct UiRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Max() const { return {Right(), Bottom()}; }
    glm::vec2 Size() const { return {Width, Height}; }
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }
    // Half-open on the far edges, so two touching rects never both hold a point.
    bool Contains(glm::vec2 point) const {
        return point.x >= X && point.x < Right() && point.y >= Y && point.y < Bottom();
    }
    bool Overlaps(const UiRect& other) const {
        return X < other.Right() && other.X < Right() && Y < other.Bottom() && other.Y < Bottom();
    }
    // The overlap; zero-sized when there is none.
    UiRect Intersect(const UiRect& other) const {
        const glm::vec2 min = glm::max(Min(), other.Min());
        return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    bool operator==(const UiRect&) const = default;
};

struct UiInsets {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
    UiRect Shrink(const UiRect& rect) const {
        return {rect.X + Left, rect.Y + Top, std::max(0.0f, rect.Width - Horizontal()),
                std::max(0.0f, rect.Height - Vertical())};
    }
    bool operator==(const UiInsets&) const = default;
};

}  // namespace plumerin
