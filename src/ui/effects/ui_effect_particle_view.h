// The particles of one reward flight: a burst at the start that flies on to the attractor target.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace plumerin {

class ParticleViewOptions;
class Random;
class RectTransform;
class TemplateAttributes;
class UiParticles;

class UIEffectParticleView : public Component {
public:
    // `duration` (seconds a flight lasts) and `count` (particles); a UiParticles on the same object emits them.
    void Load(const TemplateAttributes& attributes);

    float Duration() const { return _duration; }
    virtual void Initialize(const ParticleViewOptions& options);
    virtual void Play();

protected:
    UiParticles& Particles() const;

private:
    float _duration = 1.0f;
    int _count = 8;
    glm::vec2 _position{0.0f};
    Handle<RectTransform> _target;
};

class CoinsParticleView final : public UIEffectParticleView {
public:
    static constexpr std::string_view Id = "Coins";
};

class LivesParticleView final : public UIEffectParticleView {
public:
    static constexpr std::string_view Id = "Lives";
};

// Its own type, so that booster flights can be told apart in their templates.
class BoosterParticleView final : public UIEffectParticleView {};

// Each flight drifts sideways by one of its `offsets` (design pixels a second), picked at random, as wood chips
// scatter.
class WoodenParticleView final : public UIEffectParticleView {
public:
    void Load(const TemplateAttributes& attributes);
    void Construct(Random& random) { _random = &random; }
    void Play() override;

private:
    std::vector<float> _particleOffsets;
    Random* _random = nullptr;
};

}  // namespace plumerin
