/*
 * Turns raw pointer events into the phases of the pointer actions. A press claims the pointer id,
 * and the release or cancel of that same pointer frees it; the time held then decides between tap,
 * hold or neither.
 */
#include "ui/input/input_actions.h"

namespace plumerin {

void InputActions::Feed(const PointerEvent& event) {
    if (!_enabled) return;
    const bool tracked = _pressed && *_pressed == event.Id;
    switch (event.Phase) {
        case PointerPhase::Down:
            if (_pressed) return;
            _pressed = event.Id;
            _pressTime = event.Time;
            // Stored before the raises, because handlers read the position back through
            // CurrentPointerPosition.
            _position = event.Position;
            Tap.Started.Raise();
            Hold.Started.Raise();
            Pointer.Performed.Raise();
            return;
        case PointerPhase::Move:
            // A hovering mouse moves the pointer too; a second finger does not.
            if (_pressed && !tracked) return;
            _position = event.Position;
            PointerMove.Performed.Raise();
            return;
        case PointerPhase::Up:
        case PointerPhase::Cancel:
            if (tracked) Release(event);
            return;
        case PointerPhase::Wheel:
            return;
    }
}

void InputActions::Release(const PointerEvent& event) {
    _pressed.reset();
    _position = event.Position;
    // With the default limits of 0.2 and 0.4 seconds, a press of 0.1 performs the tap, one of 0.5
    // the hold, and one of 0.3 cancels both.
    const double held = event.Time - _pressTime;
    const bool cancelled = event.Phase == PointerPhase::Cancel;
    (!cancelled && held <= _settings.TapTime ? Tap.Performed : Tap.Canceled).Raise();
    (!cancelled && held >= _settings.HoldTime ? Hold.Performed : Hold.Canceled).Raise();
    Pointer.Canceled.Raise();
}

}  // namespace plumerin
