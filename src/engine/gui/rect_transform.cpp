/*
 * Reads an element's placement from a template and resolves it to a rectangle inside a given
 * parent. The edge offsets are not stored but derived from position, size and pivot, so setting an
 * offset or stretching rewrites position and size. Place adds the derived offsets to the anchor
 * points.
 */
#include "engine/gui/rect_transform.h"

#include "engine/gui/ui_attributes.h"

namespace plumerin {

void RectTransform::Load(const TemplateAttributes& attributes) {
    const glm::vec2 anchor = attributes.Vec2("anchor", _anchorMin);
    // The shorthand "anchor" sets both anchors, and the pivot too unless one is given; a separate
    // anchorMin or anchorMax still wins.
    _anchorMin = attributes.Vec2("anchorMin", attributes.Has("anchor") ? anchor : _anchorMin);
    _anchorMax = attributes.Vec2("anchorMax", attributes.Has("anchor") ? anchor : _anchorMax);
    _pivot = attributes.Vec2("pivot", attributes.Has("anchor") && !attributes.Has("pivot") ? anchor : _pivot);
    _position = attributes.Vec2("pos", _position);
    _size = attributes.Vec2("size", _size);
    if (attributes.Has("stretch") || attributes.Has("inset")) {
        if (!attributes.Bool("stretch", true)) attributes.Fail("stretch", "only 'true' makes sense");
        Stretch(Insets(attributes, "inset"));
    }
    if (attributes.Has("offsetMin")) SetOffsetMin(attributes.Vec2("offsetMin", {}));
    if (attributes.Has("offsetMax")) SetOffsetMax(attributes.Vec2("offsetMax", {}));
    _screen = attributes.Bool("screen", false);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMin();
    // The pivot share below keeps the opposite edge still: size 100, pivot 0.5, position 0 and a
    // new offset of -30 give size 80 and position 10, so OffsetMax stays 50.
    _size -= change;
    _position += change * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - OffsetMax();
    _size += change;
    _position += change * _pivot;
}

void RectTransform::Stretch(const UiInsets& insets) {
    _anchorMin = glm::vec2(0.0f);
    _anchorMax = glm::vec2(1.0f);
    const glm::vec2 offsetMin(insets.Left, insets.Top);
    // The anchors now span the parent, so the size is negative: insets of 10 left and 30 right
    // give -40.
    _size = glm::vec2(-insets.Horizontal(), -insets.Vertical());
    _position = offsetMin + _size * _pivot;
}

UiRect RectTransform::Place(const UiRect& parent) const {
    const glm::vec2 min = parent.Min() + _anchorMin * parent.Size() + OffsetMin();
    const glm::vec2 max = parent.Min() + _anchorMax * parent.Size() + OffsetMax();
    return UiRect::FromMinMax(min, max);
}

}  // namespace plumerin
