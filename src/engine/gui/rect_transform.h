// The rectangle of an interface element, placed in its parent's rectangle by anchors, pivot, position and size.
//
// Everything is in design pixels with y down: an anchor of (0, 0) is the parent's top left and (1, 1) its bottom
// right. With both anchors at one point the element has the size `Size` and sits with its pivot `Position` away
// from that point; with anchors apart it stretches, and `Size` is how much larger than the anchored span it is.
#pragma once

#include "engine/gui/ui_rect.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>

namespace plumerin {

class RectTransform : public Component {
public:
    void Load(const TemplateAttributes& attributes);

    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 Position() const { return _position; }
    glm::vec2 Size() const { return _size; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(glm::vec2 pivot) { _pivot = pivot; }
    void SetPosition(glm::vec2 position) { _position = position; }
    void SetSize(glm::vec2 size) { _size = size; }
    void SetSize(int axis, float size) { _size[axis] = size; }
    // The edges' distances from the anchors: top left from AnchorMin, bottom right from AnchorMax.
    glm::vec2 OffsetMin() const { return _position - _size * _pivot; }
    glm::vec2 OffsetMax() const { return _position + _size * (glm::vec2(1.0f) - _pivot); }
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Stretches over the parent, `insets` inside its edges.
    void Stretch(const UiInsets& insets = {});
    // Measured against the whole visible screen instead of the parent, as a dimming backdrop is.
    bool FollowsScreen() const { return _screen; }
    void SetFollowsScreen(bool screen) { _screen = screen; }

    // Where the anchors put this element inside `parent`, before any scale.
    UiRect Place(const UiRect& parent) const;

    // As of the last layout: the rect before scales and offsets of the transforms, and as drawn and hit.
    const UiRect& LayoutRect() const { return _layoutRect; }
    const UiRect& Rect() const { return _rect; }
    // Drawn size per laid-out size, from the scales of this element and its ancestors.
    float DrawScale() const { return _drawScale; }

private:
    friend class Canvas;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _position{0.0f};
    glm::vec2 _size{100.0f};
    bool _screen = false;
    UiRect _layoutRect;
    UiRect _rect;
    float _drawScale = 1.0f;
};

}  // namespace plumerin
