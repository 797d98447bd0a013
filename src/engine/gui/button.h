// A pressable control: its body sinks while pressed (the content moves down, the shadow hides), it may shrink
// by a press curve, and a release over it clicks, with a sound cue.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"

#include <functional>
#include <string>

namespace plumerin {

class Button : public Selectable {
public:
    void Load(const TemplateAttributes& attributes);
    void OnClick(const PointerInfo& pointer) override;
    // Clicks as a release over the button would, if it is interactable; for keyboard and scripted use.
    void Click();

    Event<> Clicked;
    // The scale of the button `seconds` after it was pressed (or released); by default it snaps to PressScale.
    std::function<float(float seconds, bool pressed)> PressCurve;
    float PressScale = 1.0f;
    float Sink = 4.0f;  // design pixels the content moves down while pressed
    std::string Sound = "click";

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnUpdate(float deltaSeconds) override;
    void ApplyState(State state) override;
    void PressChanged() override { _sincePress = 0.0f; }

private:
    std::string _content;
    std::string _shadow;
    float _sincePress = 0.0f;
};

}  // namespace plumerin
