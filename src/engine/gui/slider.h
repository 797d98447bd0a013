// A value between a minimum and a maximum, set by pressing or dragging along the track, optionally in steps.
#pragma once

#include "engine/base/event.h"
#include "engine/gui/selectable.h"

#include <string>

namespace plumerin {

class Slider : public Selectable, public DragTarget {
public:
    void Load(const TemplateAttributes& attributes);
    float Value() const { return _value; }
    // Clamped to the range and rounded to the step; raises Changed when it changes.
    void SetValue(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float Normalized() const;

    void OnPress(const PointerInfo& pointer) override;
    void OnBeginDrag(const PointerInfo& pointer) override { SetFrom(pointer); }
    void OnDrag(const PointerInfo& pointer) override { SetFrom(pointer); }
    bool AcceptsDrag() const override { return IsInteractable(); }

    Event<float> Changed;
    float Min = 0.0f;
    float Max = 1.0f;
    float Step = 0.0f;  // none when zero

protected:
    void ApplyState(State state) override;

private:
    void SetFrom(const PointerInfo& pointer);

    float _value = 0.0f;
    std::string _fill;
    std::string _handle;
};

}  // namespace plumerin
