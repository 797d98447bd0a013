/*
 * Silences the listed particle images on creation while keeping their template rates, then tweens
 * those rates up or down in a single sequence. OnCreated resolves the paths that Load stored, and
 * Animate depends on the image list and the rate list sharing their indices.
 */
#include "ui/controls/flying_coins_particle_system_animator.h"

#include "engine/gui/rect_transform.h"
#include "engine/gui/ui_particles.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"

namespace plumerin {

void FlyingCoinsParticleSystemAnimator::Load(const TemplateAttributes& attributes) {
    _particlePaths = attributes.Paths("particles");
    _targetPath = attributes.String("target");
    _fadeInDuration = attributes.Float("fadeIn", _fadeInDuration);
    _fadeOutDuration = attributes.Float("fadeOut", _fadeOutDuration);
}

void FlyingCoinsParticleSystemAnimator::OnCreated() {
    if (!_targetPath.empty()) _flyingTargetTransform = &Require<RectTransform>(Object(), _targetPath);
    _particleImages.clear();
    _particleSpeeds.clear();
    for (const auto& path : _particlePaths) {
        auto& image = Require<UiParticles>(Object(), path);
        _particleImages.emplace_back(&image);
        _particleSpeeds.push_back(image.EmissionRate);
        // The rate is zeroed only after it has been saved; the other way round, a start would fade
        // up to zero.
        image.EmissionRate = 0.0f;
        image.StreamTarget = _flyingTargetTransform;
    }
}

RectTransform* FlyingCoinsParticleSystemAnimator::FlyingTarget() const { return _flyingTargetTransform.Get(); }

void FlyingCoinsParticleSystemAnimator::Animate(bool forward, float duration) {
    // Without this, a fade still under way would go on writing the same rates as the new one.
    _sequence.Kill();
    _sequence = _tweens->Sequence();
    for (std::size_t i = 0; i < _particleImages.size(); ++i) {
        const auto& image = _particleImages[i];
        if (!image) continue;
        const float to = forward ? _particleSpeeds[i] : 0.0f;
        // The fade begins at the image's rate now, so a stop at 10 of 20 falls from 10. Appended
        // tweens run in turn: three images at 0.5 seconds take 1.5.
        _sequence.Append(_tweens->Value<float>(image->EmissionRate, to, duration, [image](const float& rate) {
            if (image) image->EmissionRate = rate;
        }));
    }
    _sequence.SetEase(Ease::Linear).SetTarget(*this);
}

}  // namespace plumerin
