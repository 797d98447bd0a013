#include "core/tools/pointer_within_bounds.h"

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

namespace plumerin::PointerWithinBoundsHelper {

bool IsPointerWithinBounds(glm::vec2 screenPoint, const RectTransform& rectTransform) {
    const auto* canvas = rectTransform.Object().GetComponentInParent<Canvas>();
    if (!canvas) return false;
    // The interface measures from the top left; flip the rect into the point's terms rather than the point into
    // the rect's, so that the edge rule stays the one stated above.
    const float height = canvas->Screen().Visible.y;
    const glm::vec2 point = canvas->ToDesign(screenPoint);
    const UiRect& rect = rectTransform.Rect();
    const float bottom = height - rect.Bottom();
    const float top = height - rect.Y;
    return rect.X <= point.x && point.x < rect.Right() && bottom <= point.y && point.y < top;
}

}  // namespace plumerin::PointerWithinBoundsHelper
