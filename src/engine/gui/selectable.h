// The base of every control: interactable or not (by itself and by the canvas groups above), pressed or not,
// and shown by swapping its target image's sprite per state.
#pragma once

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>
#include <vector>

namespace plumerin {

class Selectable : public Component, public PointerTarget, public CanvasListener, public SpriteUser {
public:
    enum class State { Normal, Pressed, Disabled };

    void LoadSelectable(const TemplateAttributes& attributes);
    bool IsInteractable() const;
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _pressed; }
    State CurrentState() const;

    bool AcceptsPress() const override { return IsInteractable(); }
    void OnPress(const PointerInfo& pointer) override;
    void OnRelease(const PointerInfo& pointer) override;
    void OnPressCancelled() override;
    void BeforeLayout(Canvas& canvas) override;
    std::vector<std::string> SpriteNames() const override;

protected:
    // Shows the state; the base swaps the target image's sprite.
    virtual void ApplyState(State state);
    virtual void PressChanged() {}
    // The node at `path` below this object (the object itself for an empty path); null when it is missing.
    SceneObject* Part(const std::string& path) const;
    Image* TargetImage() const;
    // The sprite a state shows, or empty to leave the target as it is.
    const std::string& SpriteFor(State state) const;
    void SetStateSprite(State state, std::string sprite) { _sprites[static_cast<int>(state)] = std::move(sprite); }

private:
    bool _interactable = true;
    bool _pressed = false;
    std::string _target;
    std::string _sprites[3];
};

}  // namespace plumerin
