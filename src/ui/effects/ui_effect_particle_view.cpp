/*
 * Turns a flight's options into a burst of particles. Initialize copies the start point and the
 * attractor's handle, and Play emits from those copies, so it must come second; a pooled view is
 * refreshed the same way for each flight. The wooden variant only sets a drift first.
 */
#include "ui/effects/ui_effect_particle_view.h"

#include "engine/base/random.h"
#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "ui/effects/particle_view_options.h"

#include <cassert>

namespace plumerin {

void UIEffectParticleView::Load(const TemplateAttributes& attributes) {
    _duration = attributes.Float("duration", _duration);
    _count = attributes.Int("count", _count);
}

void UIEffectParticleView::Initialize(const ParticleViewOptions& options) {
    _target = options.AttractorTarget;
    _position = glm::vec2(options.Position);
}

UiParticles& UIEffectParticleView::Particles() const {
    auto* particles = Object().GetComponent<UiParticles>();
    if (!particles) throw TemplateError(Object().Path() + ": a particle view needs UiParticles");
    return *particles;
}

// The zero width and height make the rect a single point.
void UIEffectParticleView::Play() { Particles().Emit(_count, UiRect{_position.x, _position.y, 0.0f, 0.0f}, _target); }

void WoodenParticleView::Load(const TemplateAttributes& attributes) {
    UIEffectParticleView::Load(attributes);
    _particleOffsets = attributes.Floats("offsets");
    if (_particleOffsets.empty()) throw TemplateError("WoodenParticleView needs at least one of its offsets");
}

void WoodenParticleView::Play() {
    assert(_random && "WoodenParticleView is played before it is constructed");
    // Set before the base emits, so that it applies to this burst. Load has already refused an
    // empty list.
    Particles().Drift = _random->Pick(_particleOffsets);
    UIEffectParticleView::Play();
}

}  // namespace plumerin
