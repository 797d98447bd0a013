// The pointer actions gestures are read from: a press and release, a tap, a hold and pointer moves, fed from the
// one tracked pointer (the first finger down, or the mouse) in screen pixels with y pointing up.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/input_event.h"
#include "ui/input/custom_input_settings.h"

#include <glm/vec2.hpp>

#include <optional>

namespace plumerin {

// Handlers of one phase run in the order they were added.
struct InputAction {
    Event<> Started;
    Event<> Performed;
    Event<> Canceled;
};

class InputActions {
public:
    explicit InputActions(const InputActionsSettings& settings) : _settings(settings) {}

    // "Pointer": performed on press, cancelled on release.
    InputAction Pointer;
    // "Tap": started on press, performed on a release within the tap time, else cancelled.
    InputAction Tap;
    // "Hold": started on press, performed on a release after the hold time, else cancelled.
    InputAction Hold;
    // "PointerMove": performed on each movement, with the new position as its value.
    InputAction PointerMove;

    glm::vec2 CurrentPointerPosition() const { return _position; }
    glm::vec2 PointerMoveValue() const { return _position; }

    void Enable() { _enabled = true; }
    void Disable() { _enabled = false; }
    bool IsEnabled() const { return _enabled; }
    // One pointer event, already in y-up screen pixels. Other fingers than the tracked one are ignored.
    void Feed(const PointerEvent& event);

private:
    void Release(const PointerEvent& event);

    InputActionsSettings _settings;
    bool _enabled = false;
    glm::vec2 _position{0.0f};
    std::optional<int> _pressed;
    double _pressTime = 0.0;
};

}  // namespace plumerin
