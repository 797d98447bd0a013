// What controls implement to take the pointer, drags, the wheel and typed text from the input router.
#pragma once

#include "engine/gui/input_event.h"

#include <glm/vec2.hpp>

#include <string_view>

namespace plumerin {

// One pointer as a control sees it, in design pixels.
struct PointerInfo {
    int Id = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 PressPosition{0.0f};
    glm::vec2 Delta{0.0f};  // since the last event of this pointer
    double Time = 0.0;
};

// Takes presses: a press, then a release and a click when it ends over the control, or a cancel.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // False while the control would ignore a press (not interactable); the press then goes to an ancestor.
    virtual bool AcceptsPress() const { return true; }
    virtual void OnPress(const PointerInfo& /*pointer*/) {}
    virtual void OnRelease(const PointerInfo& /*pointer*/) {}
    virtual void OnClick(const PointerInfo& /*pointer*/) {}
    // The press ended without a click: a drag took it over, the pointer was cancelled or focus was lost.
    virtual void OnPressCancelled() {}
};

// Hears the presses and releases on its element, without taking them: press feedback and click sounds. The
// listeners of the nearest element under the pointer that has any hear it; a press that ends without a click
// (a drag, lost focus) still reaches OnPointerUp.
class PointerListener {
public:
    virtual ~PointerListener() = default;
    virtual void OnPointerDown(const PointerInfo& /*pointer*/) {}
    virtual void OnPointerUp(const PointerInfo& /*pointer*/) {}
};

// Takes drags that pass the threshold.
class DragTarget {
public:
    virtual ~DragTarget() = default;
    virtual bool AcceptsDrag() const { return true; }
    virtual void OnBeginDrag(const PointerInfo& /*pointer*/) {}
    virtual void OnDrag(const PointerInfo& /*pointer*/) {}
    virtual void OnEndDrag(const PointerInfo& /*pointer*/) {}
};

class WheelTarget {
public:
    virtual ~WheelTarget() = default;
    virtual void OnWheel(glm::vec2 steps) = 0;
};

// Takes keys and text while focused; a press elsewhere takes the focus away.
class FocusTarget {
public:
    virtual ~FocusTarget() = default;
    virtual void OnFocus(bool focused) = 0;
    virtual void OnText(std::string_view text) = 0;
    // The keyboard's unfinished text, shown at the caret until it is finished or given up (empty).
    virtual void OnComposition(std::string_view /*text*/) {}
    virtual void OnKey(Key key) = 0;
};

}  // namespace plumerin
