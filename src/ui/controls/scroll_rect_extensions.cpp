/*
 * Works out how far an element's centre lies from the view's centre, turns that into a share of
 * the scrollable range and shifts the normalized position by it. All boxes are first expressed
 * relative to the view's pivot, so they can be compared directly. ScrollToCenter is the one method
 * that changes the scroll view; the rest only measure.
 */
#include "ui/controls/scroll_rect_extensions.h"

#include "engine/gui/rect_transform.h"
#include "engine/gui/scroll_view.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <array>

namespace plumerin {
namespace {

// A rect starting at 100 with size 200 and pivot 0.5 gives 200 on that axis.
glm::vec2 PivotPoint(const RectTransform& rect) { return rect.Rect().Min() + rect.Rect().Size() * rect.Pivot(); }

const RectTransform* RectOf(const SceneObject* object) {
    return object ? object->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

const RectTransform& ScrollRectExtensions::View(const ScrollView& scrollRect) {
    if (const auto* viewport = RectOf(scrollRect.Viewport())) return *viewport;
    // Without a viewport rect, the scroll view's own rect serves as the view.
    return Require<RectTransform>(scrollRect.Object(), "");
}

RectBounds ScrollRectExtensions::TransformBoundsTo(const RectTransform* source, const RectTransform& target) {
    if (!source) return {};
    const UiRect& rect = source->Rect();
    const glm::vec2 origin = PivotPoint(target);
    const std::array corners{rect.Min(), glm::vec2(rect.Right(), rect.Y), rect.Max(), glm::vec2(rect.X, rect.Bottom())};
    // The box starts from a real corner, not from zero, so it does not grow to take in the pivot.
    glm::vec2 low = corners[0] - origin;
    glm::vec2 high = low;
    for (const auto& corner : corners) {
        low = glm::min(low, corner - origin);
        high = glm::max(high, corner - origin);
    }
    return {glm::vec3((low + high) * 0.5f, 0.0f), glm::vec3((high - low) * 0.5f, 0.0f)};
}

float ScrollRectExtensions::NormalizeScrollDistance(const ScrollView& scrollRect, int axis, float distance) {
    const auto& view = View(scrollRect);
    const RectBounds content = TransformBoundsTo(RectOf(scrollRect.Content()), view);
    // Only the part of the content that exceeds the view can be scrolled: content 1500 wide in a
    // view 500 wide leaves 1000.
    const float range = content.Size()[axis] - view.Rect().Size()[axis];
    // Content that fits the view has nothing to scroll; dividing by its range would give infinities or NaN.
    if (range <= 0.0f) return 0.0f;
    return distance / range;
}

float ScrollRectExtensions::GetNormalizedPositionToCenter(const ScrollView& scrollRect, const RectTransform& target,
                                                          int axis) {
    const auto& view = View(scrollRect);
    const RectBounds box = TransformBoundsTo(&target, view);
    const glm::vec2 viewCenter = view.Rect().Center() - PivotPoint(view);
    const float distance = viewCenter[axis] - box.Center[axis];
    const float current = scrollRect.NormalizedPosition()[axis];
    // With a range of 1000, a target 200 right of the centre gives a distance of -200 and a share
    // of -0.2, so 0.3 becomes 0.5. The clamp means elements near an end of the content may stay
    // off centre.
    return std::clamp(current - NormalizeScrollDistance(scrollRect, axis, distance), 0.0f, 1.0f);
}

void ScrollRectExtensions::ScrollToCenter(ScrollView& scrollRect, const RectTransform& target, int axis) {
    // Starting from the present position keeps the other axis where it is.
    glm::vec2 position = scrollRect.NormalizedPosition();
    position[axis] = GetNormalizedPositionToCenter(scrollRect, target, axis);
    scrollRect.SetNormalizedPosition(position);
}

}  // namespace plumerin
