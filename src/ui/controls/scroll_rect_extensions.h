// Scrolling a scroll view so that one of its elements sits in the middle of the view.
#pragma once

#include <glm/vec3.hpp>

namespace plumerin {

class RectTransform;
class ScrollView;

// A box by its centre and half-size.
struct RectBounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};
    glm::vec3 Size() const { return Extents * 2.0f; }
};

// Axis 0 is horizontal, 1 vertical.
class ScrollRectExtensions {
public:
    static void ScrollToCenter(ScrollView& scrollRect, const RectTransform& target, int axis);
    // In 0..1; the current position when the content fits the view.
    static float GetNormalizedPositionToCenter(const ScrollView& scrollRect, const RectTransform& target, int axis);
    // A distance in the view as a share of the scrolling range; 0 when nothing scrolls.
    static float NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance);
    // The source's corners in the target's space (from its pivot), as of the last layout; empty without a source.
    static RectBounds TransformBoundsTo(const RectTransform* source, const RectTransform& target);

private:
    static const RectTransform& View(const ScrollView& scrollRect);
};

}  // namespace plumerin
