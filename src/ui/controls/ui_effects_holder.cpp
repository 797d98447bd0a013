#include "ui/controls/ui_effects_holder.h"

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void UIEffectsHolder::Load(const TemplateAttributes& attributes) {
    _effectsParent = attributes.Required("effectsParent");
    _boosterModeUIEffect = attributes.Required("boosterModeEffect");
}

SceneObject& UIEffectsHolder::EffectsParent() const { return RequireNode(Object(), _effectsParent); }

glm::vec2 UIEffectsHolder::ScreenSize() const {
    constexpr glm::vec2 DesignScreen{540.0f, 960.0f};
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    return canvas && canvas->Screen().Visible.x > 0.0f ? canvas->Screen().Visible : DesignScreen;
}

Image& UIEffectsHolder::BoosterModeUIEffect() const { return Require<Image>(Object(), _boosterModeUIEffect); }

}  // namespace plumerin
