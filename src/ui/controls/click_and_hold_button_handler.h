// Press, hold and release of one button, with a hold event that repeats at a step the listener chooses.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"

namespace plumerin {

class ClickAndHoldButtonHandler : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerInfo& pointer) override;
    void OnPointerUp(const PointerInfo& pointer) override;

    // Called from a ButtonPressed handler: ButtonHeld then comes once per `step` of holding, instead of every frame.
    void InitTimeStep(float step);
    // Restarts the counting of this press without telling anyone.
    void Reset();
    // Ends the press as a release would, so no further hold follows.
    void ForceReleaseButton();

    bool PointerDown() const { return _pointerDown; }
    void SetPointerDown(bool down) { _pointerDown = down; }

    Event<> ButtonPressed;
    // The seconds held so far.
    Event<float> ButtonHeld;
    Event<> ButtonReleased;

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnLateUpdate(float deltaSeconds) override;
    // A button taken away mid-press stops holding without a release.
    void OnDisabled() override { _pointerDown = false; }

private:
    void ResetCounters();

    float _holdTime = 0.0f;
    float _timeStep = 0.0f;
    float _nextFireThreshold = 0.0f;
    bool _pointerDown = false;
};

}  // namespace plumerin
