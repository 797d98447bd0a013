#include "ui/effects/ui_effect_particle_view.h"

#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "ui/effects/particle_view_options.h"

namespace plumerin {

void UIEffectParticleView::Load(const TemplateAttributes& attributes) {
    _duration = attributes.Float("duration", _duration);
    _count = attributes.Int("count", _count);
}

void UIEffectParticleView::Initialize(const ParticleViewOptions& options) {
    _target = options.AttractorTarget;
    _position = glm::vec2(options.Position);
}

void UIEffectParticleView::Play() {
    auto* particles = Object().GetComponent<UiParticles>();
    if (!particles) throw TemplateError(Object().Path() + ": a particle view needs UiParticles");
    particles->Emit(_count, UiRect{_position.x, _position.y, 0.0f, 0.0f}, _target);
}

}  // namespace plumerin
