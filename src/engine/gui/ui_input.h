// Routes input to the interface: hit-tests pointers top-down, keeps a pressed control's capture, turns a long
// enough move into a drag (taking the press away from a button inside a scroll view) and sends keys and text to
// the focused control. Whatever it does not take is the board's.
#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/input_event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

#include <map>

namespace plumerin {

class UiInput {
public:
    explicit UiInput(Canvas& canvas) : _canvas(&canvas) {}

    // True when the interface took the event.
    bool Handle(const InputEvent& event);
    // Design pixels a pressed pointer moves before the press becomes a drag.
    float DragThreshold = 10.0f;
    // Ends every press without clicks, as when the window loses focus.
    void CancelAll();
    Component* Focused() const { return _focus.Get(); }
    void SetFocus(Component* control);

private:
    struct Press {
        ::plumerin::Handle<SceneObject> Hit;
        ::plumerin::Handle<Component> Target;   // takes press, release and click
        ::plumerin::Handle<Component> Drag;     // takes the drag once it starts
        ::plumerin::Handle<SceneObject> Heard;  // whose listeners hear the press and its end
        glm::vec2 PressPosition{0.0f};
        glm::vec2 Position{0.0f};
        bool Dragging = false;
        bool Cancelled = false;
    };

    bool HandlePointer(const PointerEvent& event);
    bool PointerDown(const PointerInfo& info);
    void PointerMove(Press& press, PointerInfo& info);
    void PointerUp(Press& press, const PointerInfo& info);
    void CancelPress(Press& press);
    // Tells every enabled PointerListener on the pressed object, over a snapshot.
    static void Tell(const Press& press, bool down, const PointerInfo& info);
    bool Wheel(glm::vec2 design, glm::vec2 steps);

    ::plumerin::Handle<Canvas> _canvas;
    std::map<int, Press> _presses;
    ::plumerin::Handle<Component> _focus;
};

// The first enabled component of type T on `object` or above it (up to the canvas) that `accepts`.
template <class T, class Accepts>
Component* FindUp(SceneObject* object, Accepts&& accepts) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            auto* target = dynamic_cast<T*>(component.get());
            if (target && component->IsActiveAndEnabled() && accepts(*target)) return component.get();
        }
        if (object->GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace plumerin
