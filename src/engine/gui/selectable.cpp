/*
 * Works out a control's state on demand from its own flag, the canvas groups above it and whether
 * it is pressed. Press events only set a flag and call PressChanged. The target image's sprite is
 * swapped in BeforeLayout, so a change in a group above shows without any notice being sent here.
 */
#include "engine/gui/selectable.h"

#include "engine/gui/canvas_group.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void Selectable::LoadSelectable(const TemplateAttributes& attributes) {
    _interactable = attributes.Bool("interactable", true);
    _target = attributes.String("target");
    // Indexed by State: normal, pressed, disabled.
    _sprites[0] = attributes.String("sprite");
    _sprites[1] = attributes.String("pressedSprite");
    _sprites[2] = attributes.String("disabledSprite");
}

bool Selectable::IsInteractable() const {
    if (!_interactable) return false;
    // Starts at the object itself; one enabled group with Interactable off, at any height, is
    // enough to disable the control.
    for (const SceneObject* object = &Object(); object; object = object->Parent()) {
        const auto* group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->Interactable) return false;
    }
    return true;
}

Selectable::State Selectable::CurrentState() const {
    // Disabled wins even while a press is held.
    if (!IsInteractable()) return State::Disabled;
    return _pressed ? State::Pressed : State::Normal;
}

void Selectable::OnPress(const PointerInfo& /*pointer*/) {
    _pressed = true;
    PressChanged();
}

void Selectable::OnRelease(const PointerInfo& /*pointer*/) {
    _pressed = false;
    PressChanged();
}

void Selectable::OnPressCancelled() {
    _pressed = false;
    PressChanged();
}

void Selectable::BeforeLayout(Canvas& /*canvas*/) { ApplyState(CurrentState()); }

std::vector<std::string> Selectable::SpriteNames() const {
    std::vector<std::string> names;
    for (const auto& sprite : _sprites)
        if (!sprite.empty()) names.push_back(sprite);
    return names;
}

SceneObject* Selectable::Part(const std::string& path) const { return path.empty() ? &Object() : Object().Find(path); }

Image* Selectable::TargetImage() const {
    auto* target = Part(_target);
    return target ? target->GetComponent<Image>() : nullptr;
}

const std::string& Selectable::SpriteFor(State state) const {
    const auto& own = _sprites[static_cast<int>(state)];
    // A missing pressed or disabled sprite falls back to the normal one, so the image does not
    // keep a former state's sprite.
    return own.empty() && state != State::Normal ? _sprites[0] : own;
}

void Selectable::ApplyState(State state) {
    auto* image = TargetImage();
    const auto& sprite = SpriteFor(state);
    if (image && !sprite.empty()) image->SetSprite(sprite);
}

}  // namespace plumerin
