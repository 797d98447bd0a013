/*
 * Looks up effect nodes by their stored paths at each call and reports the canvas's visible size
 * and centre. A fixed design size stands in when there is no canvas or its width is still zero.
 */
#include "ui/controls/ui_effects_holder.h"

#include "engine/gui/canvas.h"
#include "engine/gui/image.h"
#include "engine/scene/component_registry.h"

namespace plumerin {
namespace {

constexpr glm::vec2 DesignScreen{540.0f, 960.0f};

}  // namespace

void UIEffectsHolder::Load(const TemplateAttributes& attributes) {
    _effectsParent = attributes.Required("effectsParent");
    _boosterModeUIEffect = attributes.Required("boosterModeEffect");
}

SceneObject& UIEffectsHolder::EffectsParent() const { return RequireNode(Object(), _effectsParent); }

glm::vec2 UIEffectsHolder::ScreenSize() const {
    const auto* canvas = Object().GetComponentInParent<Canvas>();
    // Only the width is tested, and the fallback replaces both dimensions together.
    return canvas && canvas->Screen().Visible.x > 0.0f ? canvas->Screen().Visible : DesignScreen;
}

Image& UIEffectsHolder::BoosterModeUIEffect() const { return Require<Image>(Object(), _boosterModeUIEffect); }

glm::vec3 ScreenCentre(const UIEffectsHolder& canvasPart) {
    const glm::vec2 visible = canvasPart.ScreenSize();
    // The size loses its fraction before the integer halving, so a width of 541.8 gives 270, not
    // 270.9.
    const int halfWidth = static_cast<int>(visible.x) / 2;
    const int halfHeight = static_cast<int>(visible.y) / 2;
    return {static_cast<float>(halfWidth), static_cast<float>(halfHeight), 0.0f};
}

}  // namespace plumerin
