#include "ui/controls/ui_effects_holder.h"

#include "engine/gui/image.h"
#include "engine/scene/component_registry.h"

namespace plumerin {

void UIEffectsHolder::Load(const TemplateAttributes& attributes) {
    _effectsParent = attributes.Required("effectsParent");
    _boosterModeUIEffect = attributes.Required("boosterModeEffect");
}

SceneObject& UIEffectsHolder::EffectsParent() const { return RequireNode(Object(), _effectsParent); }

Image& UIEffectsHolder::BoosterModeUIEffect() const { return Require<Image>(Object(), _boosterModeUIEffect); }

}  // namespace plumerin
