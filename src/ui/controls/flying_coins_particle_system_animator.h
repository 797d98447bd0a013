// Turns the steady emission of interface coin particles up and down, one particle image after another, so a coin
// stream can start and stop softly. The particles fly to the flying target, which a derived animator moves.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

namespace plumerin {

class RectTransform;
class TweenRunner;
class UiParticles;

class FlyingCoinsParticleSystemAnimator : public Component {
public:
    // `particles`: the paths of the particle images, comma-separated, in order; `target`: the path of what they fly
    // to (none: they fall and fade); `fadeIn`, `fadeOut` in seconds, per image.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    void StartAnimating() { Animate(true, _fadeInDuration); }
    void StopAnimating() { Animate(false, _fadeOutDuration); }
    // Each image in turn, from its rate now to its resting rate (forward) or to none, over `duration`.
    void Animate(bool forward, float duration);

protected:
    // At rest every image is silent; the rates the template gave them are what a start brings back.
    void OnCreated() override;
    // What the particles fly to, none when the template names nothing.
    RectTransform* FlyingTarget() const;

private:
    std::vector<std::string> _particlePaths;
    std::vector<Handle<UiParticles>> _particleImages;
    std::string _targetPath;
    Handle<RectTransform> _flyingTargetTransform;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 0.5f;
    std::vector<float> _particleSpeeds;
    Sequence _sequence;
    TweenRunner* _tweens = nullptr;
};

}  // namespace plumerin
