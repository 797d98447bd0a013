// Whether a press on the screen falls inside an interface element, for views that react to presses they do not take.
#pragma once

#include <glm/vec2.hpp>

namespace plumerin {
class RectTransform;
}

namespace plumerin::PointerWithinBoundsHelper {

// `screenPoint` is in window pixels with y up, as touch input reports it. The element's rect as drawn (with its
// transforms' scales) holds its left and bottom edges and not its right and top ones, so two elements side by side
// never both hold a press. An element on no canvas is on no screen and holds nothing.
bool IsPointerWithinBounds(glm::vec2 screenPoint, const RectTransform& rectTransform);

}  // namespace plumerin::PointerWithinBoundsHelper
