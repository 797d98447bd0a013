// The particles of one reward flight: a burst at the start that flies on to the attractor target.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec2.hpp>
#include <memory>

namespace plumerin {

class ParticleViewOptions;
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

class BoosterParticleView final : public UIEffectParticleView {};

}  // namespace plumerin
