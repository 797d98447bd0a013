#include "ui/controls/click_and_hold_button_handler.h"

namespace plumerin {

void ClickAndHoldButtonHandler::OnPointerDown(const PointerInfo& /*pointer*/) {
    _pointerDown = true;
    ResetCounters();
    ButtonPressed.Raise();
}

void ClickAndHoldButtonHandler::OnPointerUp(const PointerInfo& /*pointer*/) {
    _pointerDown = false;
    ResetCounters();
    ButtonReleased.Raise();
}

void ClickAndHoldButtonHandler::InitTimeStep(float step) {
    _timeStep = step;
    _nextFireThreshold = step;
}

void ClickAndHoldButtonHandler::Reset() { ResetCounters(); }

// Without clearing the press the next frame would raise a hold again, every frame, with nobody holding.
void ClickAndHoldButtonHandler::ForceReleaseButton() {
    _pointerDown = false;
    ResetCounters();
    ButtonReleased.Raise();
}

void ClickAndHoldButtonHandler::ResetCounters() {
    _holdTime = 0.0f;
    _timeStep = 0.0f;
    _nextFireThreshold = 0.0f;
}

// One hold a frame at most: after a long frame the missed steps follow frame by frame, so a listener that spends
// per step never spends a burst at once.
void ClickAndHoldButtonHandler::OnLateUpdate(float deltaSeconds) {
    if (!_pointerDown) return;
    _holdTime += deltaSeconds;
    if (_nextFireThreshold > _holdTime) return;
    _nextFireThreshold += _timeStep;
    ButtonHeld.Raise(_holdTime);
}

}  // namespace plumerin
