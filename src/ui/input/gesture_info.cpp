/*
 * Builds readable text for drags and swipes, with each vector written as an (x, y) pair.
 */
#include "ui/input/gesture_info.h"

#include "engine/base/text.h"

namespace plumerin {
namespace {

std::string VectorText(glm::vec2 vector) { return "(" + FloatText(vector.x) + ", " + FloatText(vector.y) + ")"; }

}  // namespace

std::string ToText(const DragInfo& drag) {
    // Delta is measured from the previous position, overall delta from the start: start (0, 0),
    // previous (3, 0) and current (5, 0) give (2, 0) and (5, 0).
    return Format("(DragInfo) start position: {0}, ", VectorText(drag.StartPosition)) +
           Format("previous position: {0}, ", VectorText(drag.PreviousPosition)) +
           Format("current position: {0}, ", VectorText(drag.CurrentPosition)) +
           Format("delta: {0}, ", VectorText(drag.Delta)) +
           Format("overall delta: {0}", VectorText(drag.OverallDelta()));
}

std::string ToText(const SwipeInfo& swipe) { return EnumName(swipe.Direction); }

}  // namespace plumerin
