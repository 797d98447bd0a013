/*
 * Holds a number that presses and drags set from the pointer's horizontal place on the track.
 * SetFrom maps that place to the range, and SetValue clamps, rounds and raises Changed. The fill
 * and handle follow when ApplyState moves their anchors to match the value.
 */
#include "engine/gui/slider.h"

#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

void Slider::Load(const TemplateAttributes& attributes) {
    LoadSelectable(attributes);
    Min = attributes.Float("min", Min);
    Max = attributes.Float("max", Max);
    Step = attributes.Float("step", Step);
    _fill = attributes.String("fill", "Fill");
    _handle = attributes.String("handle", "Handle");
    // Last, because clamping and rounding need the range and step read above.
    SetValue(attributes.Float("value", Min));
}

void Slider::SetValue(float value) {
    float settled = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
    // Rounding can pass the end: with 0 to 10 in steps of 4, 10 rounds to 12 and is cut to 10,
    // while 9 gives 8.
    if (Step > 0.0f) settled = std::min(Max, Min + std::round((settled - Min) / Step) * Step);
    // Pointer moves within one step raise nothing.
    if (settled == _value) return;
    _value = settled;
    Changed.Raise(_value);
}

float Slider::Normalized() const { return Max == Min ? 0.0f : (_value - Min) / (Max - Min); }

void Slider::OnPress(const PointerInfo& pointer) {
    Selectable::OnPress(pointer);
    SetFrom(pointer);
}

void Slider::SetFrom(const PointerInfo& pointer) {
    // Drags call this directly, so a control disabled midway stops changing.
    if (!IsInteractable()) return;
    const auto* transform = Object().GetComponent<RectTransform>();
    if (!transform || transform->Rect().Width <= 0.0f) return;
    const UiRect& rect = transform->Rect();
    const float t = std::clamp((pointer.Position.x - rect.X) / rect.Width, 0.0f, 1.0f);
    SetValue(Min + t * (Max - Min));
}

// The fill spans the track up to the value; the handle sits at the value.
void Slider::ApplyState(State state) {
    Selectable::ApplyState(state);
    const float t = Normalized();
    if (auto* fill = Object().Find(_fill); fill && fill->GetComponent<RectTransform>()) {
        auto& transform = *fill->GetComponent<RectTransform>();
        // Only the x anchors change; the vertical ones stay as they were.
        transform.SetAnchors({0.0f, transform.AnchorMin().y}, {t, transform.AnchorMax().y});
    }
    if (auto* handle = Object().Find(_handle); handle && handle->GetComponent<RectTransform>()) {
        auto& transform = *handle->GetComponent<RectTransform>();
        transform.SetAnchors({t, transform.AnchorMin().y}, {t, transform.AnchorMax().y});
    }
}

}  // namespace plumerin
