/*
 * Loads a button's settings, turns clicks into a sound and the Clicked event, and shows the press
 * through scale, content offset and shadow. Pointer and scripted clicks both go through Click, so
 * both meet the same interactable check.
 */
#include "engine/gui/button.h"

#include "engine/scene/scene_object.h"

namespace plumerin {

void Button::Load(const TemplateAttributes& attributes) {
    LoadSelectable(attributes);
    _content = attributes.String("content", "Content");
    _shadow = attributes.String("shadow");
    Sink = attributes.Float("sink", Sink);
    PressScale = attributes.Float("pressScale", PressScale);
    Sound = attributes.String("sound", Sound);
}

void Button::OnClick(const PointerInfo& /*pointer*/) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    auto* canvas = Object().GetComponentInParent<Canvas>();
    if (canvas && canvas->Services().PlaySound && !Sound.empty()) canvas->Services().PlaySound(Sound);
    Clicked.Raise();
}

void Button::OnUpdate(float deltaSeconds) {
    _sincePress += deltaSeconds;
    const bool pressed = CurrentState() == State::Pressed;
    const float scale = PressCurve ? PressCurve(_sincePress, pressed) : (pressed ? PressScale : 1.0f);
    if (GetTransform().LocalScale() != glm::vec3(scale)) GetTransform().SetLocalScale(glm::vec3(scale));
}

void Button::ApplyState(State state) {
    Selectable::ApplyState(state);
    const bool sunk = state == State::Pressed;
    // The position is set outright, not added to, so repeated states cannot pile up the offset;
    // any other local position of the content is overwritten. The button's own object is left
    // where it is.
    if (auto* content = Part(_content); content && content != &Object())
        content->GetTransform().SetLocalPosition({0.0f, sunk ? Sink : 0.0f, 0.0f});
    if (_shadow.empty()) return;
    if (auto* shadow = Part(_shadow)) shadow->SetActive(!sunk);
}

}  // namespace plumerin
